#pragma once
// The page shown, as a screen reader finds it inside Container_Pic: an item
// named by the page's title that holds the focus while the container has
// it. Each page shown is an item of its own, so that a page that comes
// while the focus stays in the container (a button pressed from the
// keyboard) is told as a move of the focus, which a reader speaks; it
// ignores the container's new name.

class QWidget;

namespace quorva::help {

class TextLabel;

// Once per program, before the container is first read.
void InstallShownPageAccessible(QWidget* container, const TextLabel* title);

// While a page is coming, a reader finds in the container only the page
// item, not the text of the page still shown.
void SetPageComing(QWidget* container, bool coming);

// Another page is shown: from now on it is another item.
void ShowNewPage(QWidget* container);
// Tells a reader the item of the page shown has the focus.
void TellShownPage(QWidget* container);

}  // namespace quorva::help
