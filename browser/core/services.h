#pragma once
// What the browser core asks of the platform. The window layer provides real
// implementations; tests provide recording fakes. Paths are raw bytes.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "browser/text/text_lines.h"

namespace quorva {

// Places the main window in or out of the topmost layer, never moving it.
class WindowPlacer {
 public:
  virtual ~WindowPlacer() = default;
  virtual void KeepTopmost() = 0;    // into the topmost layer, not activated
  virtual void KeepNormal() = 0;     // back among normal windows, not activated
  virtual void DropForDialog() = 0;  // out of the topmost layer, activated and raised
  // True while repeating the last placement would still do something of its
  // own accord (a lift held back to pace two windows that both insist on the
  // top): the ticks go on while it is. A change made by the window manager
  // is an event instead, and wakes the ticks.
  virtual bool Pending() const { return false; }
};

// The image box. A load that fails leaves the picture it had.
class ImageBox {
 public:
  virtual ~ImageBox() = default;
  virtual void LoadPicture(const std::string& path) = 0;
};

// The desktop's "open" for a file or a directory; the result is not examined.
class Opener {
 public:
  virtual ~Opener() = default;
  virtual void Open(const std::string& path) = 0;
};

// Starts the help viewer; a failure to start is ignored.
class HelpStarter {
 public:
  virtual ~HelpStarter() = default;
  virtual void StartHelp() = 0;
};

// A mounted file system that the user browses, standing in for a lettered drive.
struct Drive {
  std::string root;   // mount point, e.g. "/" or "/media/usb"
  std::string label;  // what the drive selector shows
  bool operator==(const Drive&) const = default;
};

// The process's drives and current directory. Each drive keeps its own
// current directory, as a lettered drive does.
class DriveSystem {
 public:
  virtual ~DriveSystem() = default;
  virtual std::vector<Drive> ListDrives() = 0;
  // The directory this drive was last current in (its root at first).
  virtual std::string CurrentDirectoryOn(const std::string& driveRoot) = 0;
  // Makes the drive current: the process moves to its kept directory.
  virtual bool SetCurrentDrive(const std::string& driveRoot) = 0;
  // Makes a directory current for the process and for its drive.
  virtual bool SetCurrentDirectory(const std::string& path) = 0;
  // The process's current directory at start.
  virtual std::string ProcessDirectory() = 0;
  // Where the directory last made current, at path, stands now: the
  // process's current directory follows it when it or a directory above it
  // is renamed or moved. "" once it is gone; nothing when path is not the
  // process's current directory (making it current failed).
  virtual std::optional<std::string> CurrentDirectoryNow(const std::string& path) {
    (void)path;
    return std::nullopt;
  }
  // The drives are now these; one that went forgets its kept directory, so
  // a disk mounted there again opens at its root.
  virtual void DrivesChanged(const std::vector<Drive>& drives) = 0;
};

// The visible entries of one directory, raw bytes, in no particular order.
// A link counts as what it points to; a dangling link, a device, a pipe or a
// socket is neither.
struct DirectoryEntries {
  std::vector<std::string> files;
  std::vector<std::string> subdirectories;
};

// Whether a directory can be entered (listed), and what it holds.
class DirectoryReader {
 public:
  virtual ~DirectoryReader() = default;
  virtual bool CanEnter(const std::string& path) = 0;
  // One pass over the directory, leaving out names that start with ".". A
  // directory that cannot be read gives what was read before the failure.
  virtual DirectoryEntries ReadEntries(const std::string& path) = 0;
  // True while path is being read in the background: its listing is not
  // there yet, and ReadEntries would not wait for it.
  virtual bool StillReading(const std::string& path) {
    (void)path;
    return false;
  }
  // wake runs, on any thread, when a read that StillReading reported ends;
  // nothing once it is set to nothing.
  virtual void WakeOnArrival(std::function<void()> wake) { (void)wake; }
};

// The text preview's reads: a file's first bytes, as ReadFilePrefix reads
// them, decoded for display. A file on a slow disk may answer late.
class TextPreviewReader {
 public:
  virtual ~TextPreviewReader() = default;
  // Starts reading the preview of path in place of any read not yet
  // taken: its text if it comes in time, nothing while it is still read.
  virtual std::optional<LinedText> Read(const std::string& path) = 0;
  // The text of the read started last, once it has come after all.
  virtual std::optional<LinedText> TakeLate() = 0;
  // wake runs, on any thread, when a read that Read left unfinished ends;
  // nothing once it is set to nothing.
  virtual void WakeOnArrival(std::function<void()> wake) = 0;
};

struct Services {
  WindowPlacer& placer;
  ImageBox& imageBox;
  Opener& opener;
  HelpStarter& help;
  DriveSystem& drives;
  DirectoryReader& directories;
  TextPreviewReader& previews;
  std::string programDirectory;  // the directory of the browser's own program file
  std::string configDirectory;   // the user's own folder for Quorva.dat; "" for none
};

}  // namespace quorva
