#include "platform/files/mount_watcher.h"

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QSignalSpy>
#include <QSocketNotifier>
#include <QTimer>

#include "tests/support/temp_dir.h"

namespace quorva::platform {
namespace {

// One mountinfo line of a disk partition mounted at a directory.
std::string DiskLine(int id, const std::string& mountPoint, const char* type = "ext4") {
  return std::to_string(id) + " 1 8:1 / " + mountPoint + " rw - " + type + " /dev/sdz1 rw\n";
}

// A mount table of the test's own, with a disk mounted, and its watcher.
class MountTable : public ::testing::Test {
 protected:
  testing::TempDir dir;
  const std::string disk = dir.MakeDir("disk"), usb = dir.MakeDir("usb");
  const std::string table = dir.Write("mountinfo", DiskLine(1, disk));
  MountWatcher watcher{table};
  QSignalSpy changed{&watcher, &MountWatcher::changed};
};

TEST_F(MountTable, ReportsOnlyChangesOfTheBrowsableMountPoints) {
  EXPECT_EQ(watcher.MountPoints(), (std::vector<std::string>{"/", disk}));
  EXPECT_FALSE(watcher.TakeChange());

  dir.Write("mountinfo", DiskLine(1, disk) + DiskLine(2, usb, "vfat"));
  EXPECT_TRUE(watcher.TakeChange());
  EXPECT_EQ(watcher.MountPoints(), (std::vector<std::string>{"/", disk, usb}));
  EXPECT_FALSE(watcher.TakeChange());

  // A runtime area comes and goes beside them: no drive changed.
  dir.Write("mountinfo", DiskLine(1, disk) + DiskLine(2, usb, "vfat") +
                             "3 1 0:50 / /run/x rw - tmpfs tmpfs rw\n");
  EXPECT_FALSE(watcher.TakeChange());

  dir.Write("mountinfo", DiskLine(2, usb, "vfat"));
  EXPECT_TRUE(watcher.TakeChange());
  EXPECT_EQ(watcher.MountPoints(), (std::vector<std::string>{"/", usb}));
  EXPECT_EQ(changed.count(), 2);
}

// What the event loop hands the watcher when the kernel marks the table.
void KernelMarks(MountWatcher& watcher) {
  QEvent activation(QEvent::SockAct);
  QCoreApplication::sendEvent(watcher.findChild<QSocketNotifier*>(), &activation);
}

// A storm of changes costs one read per period; none is lost. No timer is
// waited for.
TEST_F(MountTable, AChangeSoonAfterTheLastReadIsHeldNotLost) {
  dir.Write("mountinfo", DiskLine(1, disk) + DiskLine(2, usb));
  KernelMarks(watcher);
  EXPECT_EQ(changed.count(), 1);  // a quiet table: read at once
  EXPECT_FALSE(watcher.ChangeHeld());

  dir.Write("mountinfo", DiskLine(1, disk));
  KernelMarks(watcher);
  KernelMarks(watcher);
  EXPECT_EQ(changed.count(), 1);
  EXPECT_TRUE(watcher.ChangeHeld());
  EXPECT_EQ(watcher.MountPoints(), (std::vector<std::string>{"/", disk, usb}));
  // The hold's end, as its timer would bring it.
  QMetaObject::invokeMethod(watcher.findChild<QTimer*>(), "timeout");
  EXPECT_EQ(changed.count(), 2);
  EXPECT_EQ(watcher.MountPoints(), (std::vector<std::string>{"/", disk}));
  EXPECT_FALSE(watcher.ChangeHeld());
}

// The kernel's own notification, through the event loop: a file system
// named like a disk partition passes for one.
TEST(MountWatcher, HearsTheKernelWhenADiskIsMountedAndUnmounted) {
  testing::TempDir dir;
  MountWatcher watcher;
  QSignalSpy changed(&watcher, &MountWatcher::changed);
  if (::geteuid() != 0 ||
      ::mount("/dev/quorva-test", dir.path().c_str(), "tmpfs", 0, "size=64k") != 0)
    GTEST_SKIP() << "mounting a file system needs root";
  const bool heardMount = changed.wait(10000);
  const auto mounted = watcher.MountPoints();
  ASSERT_EQ(::umount(dir.path().c_str()), 0);
  ASSERT_TRUE(heardMount);
  EXPECT_NE(std::find(mounted.begin(), mounted.end(), dir.path()), mounted.end());
  ASSERT_TRUE(changed.wait(10000));
  EXPECT_EQ(std::find(watcher.MountPoints().begin(), watcher.MountPoints().end(), dir.path()),
            watcher.MountPoints().end());
}

}  // namespace
}  // namespace quorva::platform
