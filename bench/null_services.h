/*
 * One object implements five service interfaces at once, so a benchmark can pass the same instance
 * for each service the browser asks for.
 */
#pragma once
// Services that do nothing, so the browser's own work is measured alone.

#include <string>
#include <vector>

#include "browser/core/services.h"

namespace quorva::bench {

struct NullServices : WindowPlacer, ImageBox, Opener, HelpStarter, DriveSystem {
  void KeepTopmost() override {}
  void KeepNormal() override {}
  void DropForDialog() override {}
  void LoadPicture(const std::string&) override {}
  void Open(const std::string&) override {}
  void StartHelp() override {}
  std::vector<Drive> ListDrives() override { return {{"/", "/"}}; }
  // Echoing the root makes a change of drive enter that drive's top directory.
  std::string CurrentDirectoryOn(const std::string& root) override { return root; }
  bool SetCurrentDrive(const std::string&) override { return true; }
  bool SetCurrentDirectory(const std::string&) override { return true; }
  std::string ProcessDirectory() override { return directory; }
  void DrivesChanged(const std::vector<Drive>&) override {}
  // Must be set before the browser is built, since its constructor reads the starting directory
  // through ProcessDirectory.
  std::string directory;
};

}  // namespace quorva::bench
