#include "help/ui/help_window.h"

#include <QApplication>
#include <QFrame>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>

#include "help/core/help_events.h"
#include "help/core/help_tick.h"
#include "help/core/page_table.h"
#include "help/ui/help_layout.h"
#include "help/ui/line_control.h"
#include "help/ui/shown_page.h"
#include "help/ui/viewer_icon.h"
#include "platform/widgets/colours.h"
#include "platform/widgets/screen_order.h"
#include "platform/x11/x11_stacking.h"

namespace quorva::help {

namespace {

class X11Topmost : public TopmostPlacement {
 public:
  explicit X11Topmost(QWidget* window) : stacking_(window) {}
  void KeepTopmost() override { stacking_.KeepTopmost(); }

 private:
  platform::X11Stacking stacking_;
};

QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The links that go to a page, with their page.
const struct {
  Link link;
  std::int16_t page;
} kPageLinks[] = {{Link::Label1, 2},  {Link::Label13, 3}, {Link::Label4, 4},
                  {Link::Label11, 6}, {Link::Label12, 7}, {Link::Label8, 5}};

}  // namespace

HelpWindow::HelpWindow(TopmostPlacement* placement)
    : ownPlacement_(placement ? nullptr : std::make_unique<X11Topmost>(this)),
      placement_(placement ? placement : ownPlacement_.get()) {
  setObjectName("Form1");
  setWindowTitle("QuorvaExplorer のヘルプ");
  setWindowIcon(ViewerIcon());
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  BuildMenus();
  QWidget* inside = BuildContainer();
  page_ = BuildPageArea(inside);
  SetTabOrder();
  Bind();
  Apply(StartView());
  // The frame goes to the first position, as for the browser's windows. A
  // resize after the move would make it the client area's place instead,
  // so the fixed size is settled first.
  layout()->activate();
  move(platform::TwipsPoint(kFirstLeft, kFirstTop));
  container_->setFocus();
}

HelpWindow::~HelpWindow() = default;

// Container_Pic fills the client area; its controls lie inside its border.
QWidget* HelpWindow::BuildContainer() {
  container_ = new QFrame(this);
  container_->setObjectName("Container_Pic");
  container_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  container_->setLineWidth(2);
  container_->setFixedSize(platform::TwipsToPixels(kClientWidth),
                           platform::TwipsToPixels(kClientHeight));
  container_->setFocusPolicy(Qt::StrongFocus);
  setCentralWidget(container_);
  layout()->setSizeConstraint(QLayout::SetFixedSize);  // a fixed border: no resizing
  auto* inside = new QWidget(container_);
  inside->setGeometry(container_->contentsRect());
  platform::TellInScreenOrder(inside, QAccessible::Grouping);
  new LineControl(inside, "Line1", kButtonBarLine.Pixels(),
                  platform::ToQColor(kWindowText, palette()));
  title_ = new TextLabel(inside, "Main_Logo", kTitle.Pixels(), TitleFont());
  title_->SetKind(TextLabel::Kind::Heading);
  // The focus comes back here after every button: a screen reader then
  // names the page shown (see Apply).
  InstallShownPageAccessible(container_, title_);
  BuildButtons(inside);
  auto* scrollBar = new QScrollBar(Qt::Vertical, inside);
  scrollBar->setObjectName("VScroll1");
  scrollBar->setGeometry(kScrollBar.Pixels());
  scrollBar->setEnabled(false);
  return inside;
}

void HelpWindow::BuildMenus() {
  QMenu* file = menuBar()->addMenu("ﾌｧｲﾙ(&F)");
  file->setObjectName("file_menu");
  QAction* end = file->addAction("ﾍﾙﾌﾟの終了(&X)");
  end->setObjectName("end_menu");
  connect(end, &QAction::triggered, qApp, &QApplication::quit);
  // Menus without items, there for the look: choosing one does nothing.
  for (const char* caption : {"編集(&E)", "しおり(&M)", "ｵﾌﾟｼｮﾝ(&O)", "ﾍﾙﾌﾟ(&H)"}) {
    menuBar()->addAction(caption);
  }
}

void HelpWindow::BuildButtons(QWidget* container) {
  const struct {
    QPushButton** button;
    const char* name;
    const char* caption;
    const char* told;  // what a reader says for a caption that reads as marks
  } buttons[] = {
      {&contents_, "MokujiBotan(0)", "目次(&C)", nullptr},
      {&keyword_, "Kiwd_botan", "ｷｰﾜｰﾄﾞ(&I)", nullptr},
      {&back_, "Modol_botan", "戻る(&B)", nullptr},
      {&print_, "Insat_botan", "印刷(&P)", nullptr},
      {&prev_, "Maeya_botan", "<<(&<)", "前のページ"},
      {&next_, "Tugiya_botan", ">>(&>)", "次のページ"},
  };
  int left = 0;
  for (const auto& b : buttons) {
    *b.button = new QPushButton(b.caption, container);
    (*b.button)->setObjectName(b.name);
    if (b.told) (*b.button)->setAccessibleName(b.told);
    (*b.button)->setGeometry(TwipsBox{left, 0, 975, 290}.Pixels());
    // Enter presses the focused button, as Space does; the window is no
    // QDialog, so none is ever the default button.
    (*b.button)->setAutoDefault(true);
    left += 960;
  }
}

// Tab goes from the button bar down the links of the page as they stand,
// each pop-up box right after the link that opens it.
void HelpWindow::SetTabOrder() {
  QWidget* before = next_;
  const auto then = [&before](QWidget* w) {
    setTabOrder(before, w);
    before = w;
  };
  for (int i = 0; i < kLinkCount; ++i) {
    then(page_.links[i]);
    if (Link(i) == Link::label3) then(page_.reqBox);
    if (Link(i) == Link::Label16) then(page_.envBox);
  }
}

void HelpWindow::Bind() {
  connect(contents_, &QPushButton::clicked, [this] { Press(&ShowContents); });
  connect(keyword_, &QPushButton::clicked, [this] { Press(nullptr); });
  connect(print_, &QPushButton::clicked, [this] { Press(nullptr); });
  connect(back_, &QPushButton::clicked, [this] { Press(&GoBack); });
  connect(prev_, &QPushButton::clicked, [this] { Press(&GoBack); });
  connect(next_, &QPushButton::clicked, [this] { Press(&GoNext); });
  for (const auto& [link, page] : kPageLinks) {
    connect(page_.links[int(link)], &TextLabel::clicked,
            [this, page = page] { FollowPageLink(state_, page); });
  }
  connect(page_.links[int(Link::Label9)], &TextLabel::clicked,
          [this] { FollowDefineLink(state_); });
  connect(page_.links[int(Link::label3)], &TextLabel::clicked, [this] { ToggleReqBox(state_); });
  connect(page_.links[int(Link::Label16)], &TextLabel::clicked, [this] { ToggleEnvBox(state_); });
  connect(page_.body, &TextLabel::clicked, [this] { ClickPageText(state_); });
  connect(title_, &TextLabel::clicked, [this] { ClickPageText(state_); });
  for (PictureBox* box : {page_.reqBox, page_.reqShadow}) {
    connect(box, &PictureBox::clicked, [this] { CloseReqBox(state_); });
  }
  for (TextLabel* label : page_.reqLabels) {
    connect(label, &TextLabel::clicked, [this] { CloseReqBox(state_); });
  }
  connect(page_.envBox, &PictureBox::clicked, [this] { CloseEnvBox(state_); });
  for (TextLabel* label : page_.envLabels) {
    connect(label, &TextLabel::clicked, [this] { CloseEnvBox(state_); });
  }
  // The shadow of EnvBox, Picture3, takes clicks and does nothing with them.
}

// A button hands the focus to the container at once, while the page it
// asks for comes with the next tick: a reader is told the container by the
// coming page's title, without the text of the page still shown.
void HelpWindow::Press(void (*act)(HelpState&)) {
  if (act) act(state_);
  const std::int16_t page = state_.CurrentPage;
  container_->setAccessibleName(Q(PageTable()[std::size_t(page - 1)].title).trimmed());
  SetPageComing(container_, true);
  FocusContainer();
}

void HelpWindow::FocusContainer() {
  if (!container_->hasFocus()) toldTitle_ = container_->accessibleName();
  container_->setFocus();
}

// A control that the tick hides while it has the focus (a link followed
// from the keyboard, a box that closes) hands it to the container, which
// names the page, as a button does; Qt would hand it to the next control.
void HelpWindow::KeepFocusOff(QWidget* control, bool shown) {
  if (!shown && focusWidget() == control) FocusContainer();
}

void HelpWindow::Tick() {
  Apply(HelpTick(state_, *placement_));
}

void HelpWindow::Apply(const HelpView& v) {
  const HelpView* old = shown_ ? &*shown_ : nullptr;
  const auto changed = [&](auto member) { return !old || old->*member != v.*member; };
  if (changed(&HelpView::title)) {
    title_->SetText(Q(v.title));
    container_->setAccessibleName(Q(v.title).trimmed());
    ShowNewPage(container_);
  }
  if (changed(&HelpView::titleColour)) {
    title_->SetColour(platform::ToQColor(v.titleColour, palette()));
  }
  if (changed(&HelpView::body)) page_.body->SetText(Q(v.body));
  if (changed(&HelpView::blueOverlay)) page_.blue->SetText(Q(v.blueOverlay));
  if (changed(&HelpView::redOverlay)) page_.red->SetText(Q(v.redOverlay));
  for (int i = 0; i < kLinkCount; ++i) {
    if (old && old->linkShown[i] == v.linkShown[i]) continue;
    KeepFocusOff(page_.links[i], v.linkShown[i]);
    page_.links[i]->setVisible(v.linkShown[i]);
    page_.underlines[i]->setVisible(v.linkShown[i]);
  }
  if (changed(&HelpView::contactShown)) page_.contact->setVisible(v.contactShown);
  if (changed(&HelpView::logoShown)) page_.logo->setVisible(v.logoShown);
  if (changed(&HelpView::prevEnabled)) prev_->setEnabled(v.prevEnabled);
  if (changed(&HelpView::nextEnabled)) next_->setEnabled(v.nextEnabled);
  if (changed(&HelpView::reqBoxShown)) {
    KeepFocusOff(page_.reqBox, v.reqBoxShown);
    page_.reqBox->setVisible(v.reqBoxShown);
    page_.reqShadow->setVisible(v.reqBoxShown);
  }
  if (changed(&HelpView::envBoxShown)) {
    KeepFocusOff(page_.envBox, v.envBoxShown);
    page_.envBox->setVisible(v.envBoxShown);
    page_.envShadow->setVisible(v.envBoxShown);
  }
  shown_ = v;
  SetPageComing(container_, false);
  // A page that came while the focus stayed in the container is told now;
  // one that brought the focus there was told by that move.
  if (container_->hasFocus() && toldTitle_ != container_->accessibleName()) {
    TellShownPage(container_);
    toldTitle_ = container_->accessibleName();
  }
}

}  // namespace quorva::help
