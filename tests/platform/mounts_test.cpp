#include "platform/files/mounts.h"

#include <gtest/gtest.h>

namespace quorva::platform {
namespace {

// A desktop machine's mounts, trimmed: the system's own areas, a root disk,
// a second disk, a USB stick with a space in its label, a network share, a
// container's overlay and file binds.
constexpr std::string_view kMountInfo =
    "22 28 0:21 / /proc rw,relatime - proc proc rw\n"
    "23 28 0:22 / /sys rw,relatime - sysfs sysfs rw\n"
    "24 28 0:6 / /dev rw,relatime - devtmpfs devtmpfs rw,mode=755\n"
    "27 24 0:25 / /dev/pts rw,relatime - devpts devpts rw,mode=600\n"
    "28 1 8:2 / / rw,relatime shared:1 - ext4 /dev/sda2 rw\n"
    "29 28 0:26 / /run rw,nosuid - tmpfs tmpfs rw,mode=755\n"
    "30 29 0:27 / /run/user/1000 rw,nosuid - tmpfs tmpfs rw,mode=700\n"
    "31 23 0:28 / /sys/fs/cgroup rw - cgroup2 cgroup2 rw\n"
    "32 28 8:17 / /home rw,relatime shared:2 - ext4 /dev/sdb1 rw\n"
    "33 28 8:1 / /boot/efi rw,relatime - vfat /dev/sda1 rw\n"
    "34 28 8:33 / /media/user/MY\\040STICK rw,nosuid shared:3 - vfat /dev/sdc1 rw\n"
    "35 29 8:49 / /run/media/user/CARD rw,nosuid - exfat /dev/sdd1 rw\n"
    "36 28 0:40 / /mnt/share rw - nfs4 server:/export rw\n"
    "37 28 0:41 / /var/lib/docker/overlay2/x/merged rw - overlay overlay rw\n"
    "38 28 7:0 / /snap/core/1 ro - squashfs /dev/loop0 ro\n"
    "39 28 0:42 / /tmp rw - tmpfs tmpfs rw\n"
    "40 28 0:43 / /proc/sys/fs/binfmt_misc rw - binfmt_misc binfmt_misc rw\n"
    "bad line without separator\n";

TEST(Mounts, ParsesFieldsAndDecodesEscapes) {
  const auto entries = ParseMountInfo(kMountInfo);
  ASSERT_EQ(entries.size(), 17u);  // the bad line is left out
  EXPECT_EQ(entries[4].mountPoint, "/");
  EXPECT_EQ(entries[4].fileSystem, "ext4");  // after the optional "shared:1"
  EXPECT_EQ(entries[4].source, "/dev/sda2");
  EXPECT_EQ(entries[10].mountPoint, "/media/user/MY STICK");
}

TEST(Mounts, OffersDisksMediaAndSharesOnly) {
  EXPECT_EQ(BrowsableMountPoints(kMountInfo),
            (std::vector<std::string>{"/", "/home", "/boot/efi", "/media/user/MY STICK",
                                      "/run/media/user/CARD", "/mnt/share"}));
}

TEST(Mounts, RootIsAlwaysOfferedOnce) {
  // A container's root is an overlay, not a block device.
  EXPECT_EQ(BrowsableMountPoints("1 0 0:50 / / rw - overlay overlay rw\n"),
            std::vector<std::string>{"/"});
  EXPECT_EQ(BrowsableMountPoints(""), std::vector<std::string>{"/"});
}

}  // namespace
}  // namespace quorva::platform
