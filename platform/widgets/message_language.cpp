/*
 * Chooses between two given texts by the environment, which is read anew at each call.
 */
#include "platform/widgets/message_language.h"

#include <cstdlib>
#include <cstring>

namespace quorva::platform {

bool IsJapanese(std::string_view locale) {
  // The size test comes first, so locale[2] is read only where it exists; "jam" fails because "m"
  // is no separator.
  return locale.starts_with("ja") && (locale.size() == 2 || std::strchr("_.@", locale[2]));
}

std::string_view MessageLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return value;
  }
  return {};
}

std::string Said(std::string_view japanese, std::string_view english) {
  return std::string(IsJapanese(MessageLocale()) ? japanese : english);
}

}  // namespace quorva::platform
