// Applying the core's model: an idle tick repaints nothing, the directory
// list follows the core, and changes on disk reach the page.
#include <QComboBox>

#include "platform/files/directory_watcher.h"
#include "tests/ui/window_fixture.h"

namespace quorva::ui {
namespace {

class PaintCounter : public QObject {
 public:
  int paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

TEST_F(WindowTest, IdleTickRepaintsNothing) {
  Open({{"a.txt", "shown in the text box"}, {"b.exe", ""}, {"c.dat", ""}});
  Click(Find<QWidget>("Check1"));
  Tick(3);
  PaintCounter counter;
  qApp->installEventFilter(&counter);
  // Lets the list views finish their delayed layout and its repaint first.
  for (int settle = 0; settle < 10; ++settle) {
    counter.paints = 0;
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    if (counter.paints == 0) break;
  }
  for (int i = 0; i < 20; ++i) {
    Tick();
    QCoreApplication::processEvents();
  }
  EXPECT_EQ(counter.paints, 0);
  Click(Row(4));  // a real change still shows
  Tick();
  QCoreApplication::processEvents();
  EXPECT_GT(counter.paints, 0);
  qApp->removeEventFilter(&counter);
}

TEST_F(WindowTest, DirectoryListShowsAncestorsAndSubdirectoriesAndEntersThem) {
  dir.MakeDir("alpha");
  dir.MakeDir("beta");
  OpenNumbered(3);
  ASSERT_GE(Dir1Count(), 4);
  const int current = Dir1Row();
  EXPECT_EQ(Dir1Text(0), u"/"_qs);
  EXPECT_EQ(Dir1Text(current).toStdString(), dir.path().substr(dir.path().rfind('/') + 1));
  EXPECT_EQ(Dir1Text(current + 1), u"alpha"_qs);
  EXPECT_EQ(Dir1Text(current + 2), u"beta"_qs);

  // A directory gone since it was listed is refused, silently.
  std::filesystem::remove(dir / "beta");
  SetDir1Row(current + 2);
  QTest::keyClick(Dir1(), Qt::Key_Return);
  EXPECT_EQ(Model().dir1Path, dir.path());

  SetDir1Row(current + 1);
  QTest::keyClick(Dir1(), Qt::Key_Return);
  Tick();
  EXPECT_EQ(Model().dir1Path, dir / "alpha");
  EXPECT_EQ(Dir1Text(Dir1Row()), u"alpha"_qs);
  EXPECT_EQ(Row(0)->text(), u" "_qs);  // the empty directory's page
}

TEST_F(WindowTest, DriveThatCannotBeEnteredStillShowsAsChosen) {
  drives.drives = {{"/", "/"}, {"/no/such/medium", "medium"}};
  OpenNumbered(3);
  auto* drive1 = Find<QComboBox>("Drive1");
  QTest::keyClick(drive1, Qt::Key_Down);  // the user chooses the second drive
  Tick();
  EXPECT_EQ(drive1->currentText(), u"medium"_qs);
  EXPECT_EQ(Model().dir1Path, dir.path());  // the page and the list stay
  EXPECT_EQ(Row(0)->text(), u" f00.dat"_qs);
}

TEST_F(WindowTest, FilesCreatedAndRemovedOnDiskReachThePage) {
  Open({{"a.dat", ""}, {"c.dat", ""}});
  dir.Write("b.exe");
  std::filesystem::remove(dir / "c.dat");
  // The watcher's queue is read at once instead of waiting for the event loop.
  EXPECT_TRUE(window->findChild<platform::DirectoryWatcher*>()->TakeEvents());
  Tick();
  EXPECT_EQ(Row(1)->text(), u" b.exe"_qs);
  EXPECT_EQ(Row(1)->palette().color(QPalette::WindowText), QColor(Qt::red));  // recoloured
  EXPECT_EQ(Row(2)->text(), u" "_qs);
}

}  // namespace
}  // namespace quorva::ui
