#include "browser/ui/text_view.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTextCharFormat>
#include <QWheelEvent>
#include <algorithm>
#include <climits>
#include <cstring>

#include "browser/text/shared_text.h"

namespace quorva::ui {
namespace {

// The margin a text box keeps around its text, as a text document does.
constexpr int kMargin = 4;

}  // namespace

TextView::TextView(QWidget* parent) : QAbstractScrollArea(parent), text_(SharedText().Shared()) {
  viewport()->setBackgroundRole(QPalette::Base);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_KeyCompression);
  horizontalScrollBar()->setSingleStep(20);
  verticalScrollBar()->setSingleStep(1);
  connect(verticalScrollBar(), &QAbstractSlider::actionTriggered, this,
          [this](int action) { TurnPage(action); });
  InstallAccessibility();
}

TextView::~TextView() = default;

void TextView::SetText(std::shared_ptr<const LinedText> utf8) {
  // A screen reader hears of the new text, and of how much went, as a text
  // box tells it.
  const int before = QAccessible::isActive() ? OffsetOf(End()) : 0;
  text_ = std::move(utf8);
  utf16Starts_.clear();
  layouts_.clear();
  widest_ = 0;
  anchor_ = cursor_ = unitBegin_ = unitEnd_ = {};
  unit_ = Unit::Character;
  verticalScrollBar()->setValue(0);
  horizontalScrollBar()->setValue(0);
  AdjustScrollBars();
  viewport()->update();
  if (QAccessible::isActive()) {
    QAccessibleTextUpdateEvent event(this, 0, QString(before, u' '), Text());
    QAccessible::updateAccessibility(&event);
  }
}

QString TextView::Line(int line) const {
  const Span span = Lines()[std::size_t(line)];
  return QString::fromUtf8(Utf8().data() + span.begin, qsizetype(span.end - span.begin));
}

// A line is laid out as a text box lays out a paragraph: a line that
// includes its leading, placed at the left margin.
std::shared_ptr<QTextLayout> TextView::LayoutOf(int line) {
  if (const auto found = layouts_.find(line); found != layouts_.end()) return found->second;
  // The layouts of lines scrolled far away are dropped now and then.
  if (layouts_.size() >= 256) layouts_.clear();
  auto layout = std::make_shared<QTextLayout>(Line(line), font(), viewport());
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  layout->setTextOption(option);
  layout->setCacheEnabled(true);
  layout->beginLayout();
  QTextLine textLine = layout->createLine();
  textLine.setLeadingIncluded(true);
  const int width = viewport()->width();
  textLine.setLineWidth(qreal(width > 0 ? width : INT_MAX) - 2 * kMargin);
  textLine.setPosition(QPointF(kMargin, 0));
  layout->endLayout();
  layouts_.emplace(line, layout);
  // A wider line widens the horizontal scroll range at once; that lays out
  // the last lines, which may drop the layouts kept.
  if (const qreal wide = textLine.naturalTextWidth() + 2 * kMargin; wide > widest_) {
    widest_ = wide;
    if (!adjusting_) AdjustScrollBars();
  }
  return layout;
}

// The last line keeps the bottom margin under it.
qreal TextView::HeightOf(int line) {
  const qreal height = LayoutOf(line)->boundingRect().bottom();
  return line == LineCount() - 1 ? height + kMargin : height;
}

int TextView::TopLine() const {
  return verticalScrollBar()->value();
}

// Only the first line keeps the top margin above it.
qreal TextView::TopOffset() const {
  return TopLine() == 0 ? kMargin : 0;
}

void TextView::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  QPointF offset(-horizontalScrollBar()->value(), TopOffset());
  const QRect viewportRect = viewport()->rect();
  QRect clip = event->rect();
  // The right margin stays clear.
  clip.setRight(
      std::min(clip.right(),
               int(offset.x() + std::max(qreal(viewportRect.width()), widest_) - kMargin + 1)));
  painter.setClipRect(clip);
  painter.setBrushOrigin(offset);
  painter.setPen(palette().text().color());
  for (int line = TopLine(); line < LineCount(); ++line) {
    const std::shared_ptr<QTextLayout> layout = LayoutOf(line);
    const qreal height = HeightOf(line);
    if (offset.y() + height >= clip.top() && offset.y() <= clip.bottom())
      layout->draw(&painter, offset, SelectionIn(line, int(layout->text().size())), clip);
    offset.ry() += height;
    if (offset.y() > viewportRect.height()) break;
  }
}

QList<QTextLayout::FormatRange> TextView::SelectionIn(int line, int length) const {
  const Place from = std::min(anchor_, cursor_);
  const Place to = std::max(anchor_, cursor_);
  if (from == to || line < from.line || line > to.line) return {};
  const int start = line == from.line ? from.column : 0;
  // On past the line break, which a line separator does not show.
  const Span span = Lines()[std::size_t(line)];
  const bool separator = Utf8().substr(span.end, 3) == kLineSeparator;
  const int end = line == to.line ? to.column : length + (separator ? 0 : 1);
  if (end <= start) return {};
  QTextLayout::FormatRange range;
  range.start = start;
  range.length = end - start;
  const QPalette::ColorGroup group = hasFocus_ ? QPalette::Active : QPalette::Inactive;
  range.format.setBackground(palette().brush(group, QPalette::Highlight));
  range.format.setForeground(palette().brush(group, QPalette::HighlightedText));
  QStyleOption option;
  option.initFrom(this);
  if (style()->styleHint(QStyle::SH_RichText_FullWidthSelection, &option, this))
    range.format.setProperty(QTextFormat::FullWidthSelection, true);
  return {range};
}

// The vertical bar counts lines; its range ends where the last lines fill
// the box. The horizontal one spans the widest line laid out so far.
void TextView::AdjustScrollBars() {
  adjusting_ = true;
  QScrollBar* vertical = verticalScrollBar();
  const int top = TopLine();
  int fromBottom = 0;
  if (isVisible()) {
    const qreal room = viewport()->height() - kMargin - 1;
    qreal height = 0;
    for (int line = LineCount() - 1; line >= 0; --line) {
      height += HeightOf(line);
      if (height > room) break;
      ++fromBottom;
    }
    vertical->setRange(0, std::max(0, LineCount() - fromBottom));
  } else {
    const int spacing = fontMetrics().lineSpacing();
    fromBottom = spacing != 0 ? viewport()->height() / spacing : 0;
    vertical->setRange(0, std::max(0, LineCount() - 1));
  }
  vertical->setPageStep(fromBottom);
  vertical->setValue(top);
  QScrollBar* horizontal = horizontalScrollBar();
  horizontal->setRange(0, int(widest_) - viewport()->width());
  horizontal->setPageStep(viewport()->width());
  adjusting_ = false;
}

// Where a line's top is in the viewport. Lines far above or below the
// box are only known to be above or below it, so a screen reader asking
// of any character lays out no more than a box of lines.
qreal TextView::LineY(int line) {
  const int top = TopLine();
  qreal y = TopOffset();
  if (line < top) {
    for (int above = top - 1; above >= line && y > -viewport()->height(); --above)
      y -= HeightOf(above);
    return y;
  }
  for (int below = top; below < line && y < viewport()->height(); ++below) y += HeightOf(below);
  return y;
}

// Scrolls the least that shows a place, as a text box shows its cursor: a
// line below the box comes up to its bottom, one above goes to its top,
// and a place beside it comes to the middle.
void TextView::ShowPlace(Place place) {
  const QRect visible = viewport()->rect();
  const std::shared_ptr<QTextLayout> layout = LayoutOf(place.line);
  const QTextLine textLine = layout->lineAt(0);
  const qreal y = LineY(place.line);
  const qreal lineHeight = textLine.height();
  const QRect cursor =
      QRectF(textLine.cursorToX(place.column) - horizontalScrollBar()->value(), y, 1, lineHeight)
          .toRect();
  if (cursor.top() < visible.top() || cursor.bottom() > visible.bottom()) {
    if (y + lineHeight >= visible.height()) {
      // The lines that fit above it with it, the first one whole.
      int line = place.line;
      int below = line;
      qreal height = lineHeight;
      while (height < visible.height() && line > 0) {
        below = line;
        height += HeightOf(--line);
      }
      const qreal margin = line == 0 ? kMargin : 0;
      verticalScrollBar()->setValue(height + margin <= visible.height() ? line : below);
    } else if (y < 0) {
      verticalScrollBar()->setValue(place.line);
    }
  }
  if (cursor.left() < visible.left() || cursor.right() > visible.right())
    horizontalScrollBar()->setValue(cursor.center().x() + horizontalScrollBar()->value() -
                                    visible.width() / 2);
}

// A page on goes to the first line that was not wholly shown; a page back
// to the line that shows the page before it.
void TextView::TurnPage(int action) {
  QScrollBar* vertical = verticalScrollBar();
  const int top = TopLine();
  const qreal shownTop = -TopOffset();
  const qreal viewportHeight = viewport()->height();
  if (action == QAbstractSlider::SliderPageStepAdd) {
    if (top == LineCount()) return;  // scrolled past the last line
    int line = top;
    qreal height = 0;
    while (height + HeightOf(line) <= shownTop + viewportHeight) {
      if (line + 1 >= LineCount()) return;
      height += HeightOf(line);
      ++line;
    }
    vertical->setValue(std::min(line, vertical->maximum()));
  } else if (action == QAbstractSlider::SliderPageStepSub) {
    const qreal wantedTop = shownTop - viewportHeight;
    int line = top;
    qreal height = 0;
    while (height >= wantedTop && line > 0) height -= HeightOf(--line);
    if (wantedTop > height && line + 1 < LineCount() && line + 1 != top) ++line;
    vertical->setValue(line);
  }
}

void TextView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  if (event->oldSize().width() != event->size().width()) {
    layouts_.clear();
    widest_ = viewport()->width();
  }
  AdjustScrollBars();
}

void TextView::showEvent(QShowEvent* event) {
  QAbstractScrollArea::showEvent(event);
  AdjustScrollBars();
}

void TextView::scrollContentsBy(int, int) {
  viewport()->update();
}

void TextView::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::ApplicationFontChange) {
    layouts_.clear();
    AdjustScrollBars();
    viewport()->update();
  }
  if (event->type() == QEvent::ActivationChange && !isActiveWindow()) autoScroll_.stop();
}

void TextView::keyPressEvent(QKeyEvent* event) {
  QScrollBar* vertical = verticalScrollBar();
  if (event == QKeySequence::SelectAll) {
    SelectAll();
  } else if (event == QKeySequence::Copy) {
    Copy();
  } else if (event->key() == Qt::Key_Space) {
    vertical->triggerAction(event->modifiers() & Qt::ShiftModifier
                                ? QAbstractSlider::SliderPageStepSub
                                : QAbstractSlider::SliderPageStepAdd);
  } else if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_Home) {
    vertical->triggerAction(QAbstractSlider::SliderToMinimum);
  } else if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_End) {
    vertical->triggerAction(QAbstractSlider::SliderToMaximum);
  } else if (event->modifiers() == Qt::NoModifier &&
             (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
    QAbstractScrollArea::keyPressEvent(event);
    MoveCaret(event->key() == Qt::Key_Down ? 1 : -1);
    return;
  } else {
    QAbstractScrollArea::keyPressEvent(event);
    return;
  }
  event->accept();
}

// The unseen caret, which a screen reader follows: Up and Down scroll as
// ever and move it a line, kept among the lines shown so that the line read
// is one on screen. A selection stays as it is.
void TextView::MoveCaret(int lines) {
  if (anchor_ != cursor_) return;
  int line = std::clamp(cursor_.line + lines, 0, LineCount() - 1);
  const qreal y = LineY(line);
  if (y < 0 || y + HeightOf(line) > viewport()->height()) line = TopLine();
  Select({line, 0}, {line, 0});
}

// Control and the wheel zoom the text.
void TextView::wheelEvent(QWheelEvent* event) {
  if (!(event->modifiers() & Qt::ControlModifier)) {
    QAbstractScrollArea::wheelEvent(event);
    return;
  }
  const float steps = float(event->angleDelta().y()) / 120.f;
  QFont zoomed = font();
  const qreal size = zoomed.pointSizeF() + qreal(steps);
  if (steps == 0.f || size <= 0) return;
  zoomed.setPointSizeF(size);
  setFont(zoomed);
}

}  // namespace quorva::ui
