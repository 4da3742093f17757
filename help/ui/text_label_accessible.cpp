#include "help/ui/text_label_accessible.h"

#include <QAccessibleWidget>

#include "help/ui/text_label.h"
#include "platform/widgets/text_pieces.h"

namespace quorva::help {

namespace {

// A read-only text, its name being what it reads; a link offers the
// action Press, which does what a click does.
class TextLabelAccessible : public QAccessibleWidget, public platform::ReadOnlyText {
 public:
  explicit TextLabelAccessible(TextLabel* label)
      : QAccessibleWidget(label, QAccessible::StaticText), label_(label) {}

  QAccessible::Role role() const override { return RoleOf(label_->GetKind()); }

  // Qt reaches the text interface through this untyped pointer, so the cast must pick the second
  // base here: its address differs from that of the object's first base.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    // A layer is read as part of the label under it, not on its own.
    if (label_->GetKind() == TextLabel::Kind::Layer) state.invisible = true;
    if (label_->GetKind() == TextLabel::Kind::Link) state.linked = true;
    return state;
  }

  QString text(QAccessible::Text kind) const override {
    // The name has each run of white space made one blank and its ends trimmed. The text interface
    // below gives the reading as it is, so its offsets need not fit the name.
    if (kind == QAccessible::Name) return Reading().simplified();
    return QAccessibleWidget::text(kind);
  }

  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (label_->GetKind() == TextLabel::Kind::Link) names.prepend(pressAction());
    return names;
  }
  void doAction(const QString& name) override {
    if (name == pressAction() && label_->GetKind() == TextLabel::Kind::Link) {
      label_->Click();
    } else {
      QAccessibleWidget::doAction(name);
    }
  }

  // The text interface: the whole text, read only.
  QString text(int start, int end) const override { return Reading().mid(start, end - start); }
  int characterCount() const override { return int(Reading().size()); }
  // Where the character is drawn, on the screen; the blanks and breaks put
  // between the drawn words have no place.
  QRect characterRect(int offset) const override {
    const help::Reading reading = label_->ReadingWithPlaces();
    if (offset < 0 || std::size_t(offset) >= reading.places.size()) return {};
    const QRectF place = reading.places[std::size_t(offset)];
    if (place.isEmpty()) return {};
    return place.toAlignedRect().translated(label_->mapToGlobal(QPoint(0, 0)));
  }

 private:
  static QAccessible::Role RoleOf(TextLabel::Kind kind) {
    switch (kind) {
      case TextLabel::Kind::Heading:
        return QAccessible::Heading;
      case TextLabel::Kind::Link:
        return QAccessible::Link;
      default:
        return QAccessible::StaticText;
    }
  }
  QString Reading() const { return label_->ReadingText(); }

  TextLabel* label_;
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
  // Qt asks again with the name of each base class in turn, so nullptr leaves other widgets to
  // their own factories, and a class derived from TextLabel still ends up here.
  if (className != QLatin1String(TextLabel::staticMetaObject.className())) return nullptr;
  return new TextLabelAccessible(static_cast<TextLabel*>(object));
}

}  // namespace

void InstallTextLabelAccessible() {
  // A local static is initialised once, so the constructor of every label may call this and the
  // factory is still installed a single time.
  static const bool installed = (QAccessible::installFactory(&Factory), true);
  (void)installed;
}

}  // namespace quorva::help
