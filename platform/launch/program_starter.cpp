/*
 * Joins our program directory and PATH into one search list.
 */
#include "platform/launch/program_starter.h"

#include "platform/launch/detached_process.h"
#include "platform/launch/program_search.h"

namespace quorva::platform {

void StartCompanion(const std::string& name, const std::string& programDirectory) {
  // First in the list, so a companion here wins over one on PATH.
  std::vector<std::string> directories{programDirectory};
  for (std::string& entry : SearchPath()) directories.push_back(std::move(entry));
  if (const auto program = FindProgram(name, directories)) StartDetached(*program, {});
}

}  // namespace quorva::platform
