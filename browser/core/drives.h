#pragma once
#include <string>
#include <vector>

#include "browser/core/services.h"

namespace quorva {

// The root of the drive that holds path: the longest root that is path
// itself or one of its ancestors; empty when none is.
std::string DriveOf(const std::vector<Drive>& drives, const std::string& path);

// Whether one of the drives has this root.
bool HasDrive(const std::vector<Drive>& drives, const std::string& root);

}  // namespace quorva
