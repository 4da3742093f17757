#pragma once
// The language of what the programs say outside their windows (--help and
// --version, a start that cannot go on): Japanese in a Japanese locale and
// English otherwise. The windows are Japanese whatever the locale.

#include <string>
#include <string_view>

namespace quorva::platform {

// ja, ja_JP, ja_JP.UTF-8, ja_JP@... but not another language that starts
// with the same letters.
bool IsJapanese(std::string_view locale);

// The locale the C library takes messages from: LC_ALL, else LC_MESSAGES,
// else LANG, the first one set and not empty.
std::string_view MessageLocale();

// The text in the language of the locale's messages.
std::string Said(std::string_view japanese, std::string_view english);

}  // namespace quorva::platform
