#include "browser/ui/main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include "browser/ui/category_list.h"
#include "browser/ui/definition_dialog.h"
#include "browser/ui/desktop_services.h"
#include "browser/ui/directory_list.h"
#include "browser/ui/drive_box.h"
#include "browser/ui/enter_presses.h"
#include "browser/ui/file_page.h"
#include "browser/ui/focus_frame.h"
#include "browser/ui/main_window_accessible.h"
#include "browser/ui/picture_box.h"
#include "browser/ui/text_view.h"
#include "browser/ui/version_dialog.h"
#include "platform/files/directory_watcher.h"
#include "platform/pictures/program_icon.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/twips.h"

namespace quorva::ui {

using platform::TwipsRect;

namespace {

constexpr int kTimer1Interval = 1;  // milliseconds

template <typename Widget, typename... Args>
Widget* Place(QWidget* parent, const QString& name, QRect rect, Args&&... args) {
  auto* widget = new Widget(std::forward<Args>(args)..., parent);
  widget->setObjectName(name);
  widget->setGeometry(rect);
  return widget;
}

// A white pane whose background is painted once from its palette.
void MakeWhite(QWidget* widget) {
  QPalette p = widget->palette();
  p.setColor(QPalette::Window, Qt::white);
  widget->setPalette(p);
  widget->setAutoFillBackground(true);
}

}  // namespace

MainWindow::MainWindow(WindowServices services)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint),
      services_(std::move(services)),
      previews_(services_.prefixes) {
  setObjectName("DaderIR");
  setWindowTitle(u"QuorvaExplorer Ver1.1"_qs);
  setWindowIcon(platform::ProgramIcon());
  InstallMainWindowAccessibility();
  BuildMenu();
  BuildControls();
  SetTabOrder();
  move(platform::TwipsPoint(1515, 2640));

  placer_ = std::make_unique<StackingPlacer>(this);
  placer_->OnChange([this] { Wake(); });
  qApp->installEventFilter(this);
  browser_ = std::make_unique<Browser>(
      Services{*placer_, *image1_, services_.opener, services_.help, services_.drives,
               services_.directories, previews_, services_.programDirectory,
               services_.configDirectory});
  // A read that came too late for its tick wakes the ticks from its worker.
  const auto wake = [this] {
    QMetaObject::invokeMethod(this, &MainWindow::Wake, Qt::QueuedConnection);
  };
  services_.directories.WakeOnArrival(wake);
  previews_.WakeOnArrival(wake);
  watcher_ = new platform::DirectoryWatcher(this);
  timer1_ = new QTimer(this);
  timer1_->setObjectName("Timer1");
  timer1_->setInterval(kTimer1Interval);
  timer1_->setTimerType(Qt::PreciseTimer);
  BindEvents();
}

// The dialogs work on the core, which goes with the window.
MainWindow::~MainWindow() {
  services_.directories.WakeOnArrival(nullptr);
  previews_.WakeOnArrival(nullptr);
  delete definitionDialog_;
  delete versionDialog_;
}

void MainWindow::BuildMenu() {
  QMenu* menu = menuBar()->addMenu(u"ﾒﾆｭｰ(&M)"_qs);
  menu->setObjectName("menu_menu");
  menu->addAction(u"ﾊﾞｰｼﾞｮﾝの情報(&I)"_qs)->setObjectName("joho_menu");
  menu->addSeparator()->setObjectName("bou");
  menu->addAction(u"終了(&E)"_qs)->setObjectName("syuryou_menu");
}

void MainWindow::BuildControls() {
  auto* client = new QWidget(this);
  client->setObjectName("client");
  client->setFixedSize(TwipsRect(0, 0, 8895, 5010).size());
  setCentralWidget(client);
  // Fixed before the window is first mapped, so that the window manager
  // offers neither resizing nor a maximize button.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  layout()->activate();

  drive1_ = Place<DriveBox>(client, "Drive1", TwipsRect(120, 120, 2175, 300));
  drive1_->setAccessibleName(u"ﾄﾞﾗｲﾌﾞ"_qs);
  dir1_ = Place<DirectoryList>(client, "Dir1", TwipsRect(120, 480, 2175, 4440));
  dir1_->setAccessibleName(u"ﾌｫﾙﾀﾞ一覧"_qs);
  QPalette black = dir1_->palette();
  black.setColor(QPalette::Text, Qt::black);
  dir1_->setPalette(black);
  check2_ =
      Place<QCheckBox>(client, "Check2", TwipsRect(2520, 120, 1935, 255), u"常に手前に表示"_qs);

  picture1_ = Place<FilePage>(client, "Picture1", TwipsRect(2400, 480, 2535, 4455));
  picture1_->setAccessibleName(u"ﾌｧｲﾙ一覧"_qs);
  MakeWhite(picture1_);
  for (int i = 0; i < kRowCount; ++i) komoku_[i] = picture1_->Row(i);

  const QFont arrows = platform::GothicFont(9.75, true);
  command2_ = Place<QPushButton>(client, "Command2", TwipsRect(4920, 480, 375, 2175), u"↑"_qs);
  command2_->setFont(arrows);
  command3_ = Place<QPushButton>(client, "Command3", TwipsRect(4920, 2640, 375, 2295), u"↓"_qs);
  command3_->setFont(arrows);
  check1_ =
      Place<QCheckBox>(client, "Check1", TwipsRect(5280, 120, 1695, 255), u"プレビューする"_qs);
  check3_ = Place<QCheckBox>(client, "Check3", TwipsRect(7080, 120, 1335, 255), u"拡張ビュー"_qs);
  BuildPreview();

  label2_ = Place<QLabel>(client, "Label2", TwipsRect(5400, 3360, 1215, 255), u"表示ﾌｧｲﾙ欄"_qs);
  list1_ = Place<CategoryList>(client, "List1", TwipsRect(5400, 3600, 1935, 1320));
  list1_->setAccessibleName(label2_->text());
  list1_->addItem(u"All Files"_qs);
  command9_ =
      Place<QPushButton>(client, "Command9", TwipsRect(7560, 3480, 1215, 375), u"定義する"_qs);
  command10_ =
      Place<QPushButton>(client, "Command10", TwipsRect(7560, 3960, 1215, 375), u"Help"_qs);
  command8_ = Place<QPushButton>(client, "Command8", TwipsRect(7560, 4440, 1215, 375), u"終了"_qs);
  // Below the client area: never seen, but it takes the focus and the space bar.
  command1_ =
      Place<QPushButton>(client, "Command1", TwipsRect(4320, 6360, 1095, 255), u"Command1"_qs);
  command1_->setAccessibleDescription(u"ﾌｧｲﾙ一覧で選んだﾌｧｲﾙを開きます"_qs);
  // Its focus shows on the row it opens.
  picture1_->FrameHighlightFor(command1_);
  // Enter presses the focused button, as the space bar does.
  for (QPushButton* button : {command1_, command2_, command3_, command8_, command9_, command10_})
    PressOnEnter(button);
}

void MainWindow::BuildPreview() {
  QWidget* client = centralWidget();
  // The image box first, so that the preview pane lies in front of it.
  image1_ = Place<PictureBox>(client, "Image1", TwipsRect(5400, 480, 3375, 2775));
  image1_->setAccessibleName(u"ﾌﾟﾚﾋﾞｭｰ画像"_qs);
  image1_->hide();

  // The geometry step: the pane takes the image box's rectangle.
  picture2_ = Place<QFrame>(client, "Picture2", image1_->geometry());
  picture2_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  picture2_->setLineWidth(2);
  picture2_->setFocusPolicy(Qt::TabFocus);
  MakeWhite(picture2_);
  const QPoint inside = picture2_->contentsRect().topLeft();

  label1_ = Place<QLabel>(picture2_, "Label1", TwipsRect(240, 960, 2775, 615).translated(inside),
                          u"ﾌﾟﾚﾋﾞｭｰ画面"_qs);
  label1_->setAlignment(Qt::AlignCenter);
  label1_->setFont(platform::GothicFont(24));
  picture2_->setAccessibleName(label1_->text());

  text1_ = Place<TextView>(picture2_, "Text1", TwipsRect(0, 0, 3315, 2715).translated(inside));
  text1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text1_->viewport()->setCursor(Qt::ArrowCursor);
  text1_->setAccessibleName(u"ﾌﾟﾚﾋﾞｭｰ文書"_qs);
  text1_->hide();
  new FocusFrame(picture2_, picture2_);
}

void MainWindow::SetTabOrder() {
  // File1 has no widget: it is never visible, so the order passes it over.
  QWidget* const order[] = {dir1_,      drive1_,   command1_, command9_, command8_,
                            command10_, picture1_, picture2_, text1_,    check1_,
                            list1_,     check2_,   command2_, command3_, check3_};
  for (size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
  dir1_->setFocus();
}

bool MainWindow::focusNextPrevChild(bool next) {
  return holdingFocus_ || QMainWindow::focusNextPrevChild(next);
}

void MainWindow::StartUp() {
  browser_->StartUp();
  Apply();
}

void MainWindow::StartTimer() {
  ticking_ = true;
  timer1_->start();
}

void MainWindow::StopTimer() {
  ticking_ = false;
  timer1_->stop();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  StopTimer();
  QMainWindow::closeEvent(event);
}

// An event that came while the model was applied (the watcher reads its
// queue when it moves to a new directory) is for the next tick to show.
void MainWindow::Tick() {
  if (timer1_->interval() != kTimer1Interval) timer1_->setInterval(kTimer1Interval);
  wokenDuringTick_ = false;
  browser_->RunTick();
  Apply();
  if (browser_->Quiescent() && !wokenDuringTick_) timer1_->stop();
}

// The first tick comes as soon as the event has been handled, as soon as a
// running timer's next tick would at best; the ticks after it come at 1 ms.
void MainWindow::Wake() {
  wokenDuringTick_ = true;
  if (ticking_ && !timer1_->isActive()) timer1_->start(0);
}

}  // namespace quorva::ui
