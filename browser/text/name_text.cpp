/*
 * Turns a name into UTF-8 for display, testing the whole name against each encoding before
 * converting anything.
 */
#include "browser/text/name_text.h"

#include <cstdint>

#include "browser/text/text_codes.h"

namespace quorva {
namespace {

using Bytes = const std::uint8_t*;

// Every character whole and valid: a name, unlike a preview, is never cut.
template <CodeStep (*Next)(Bytes, Bytes)>
bool AllFit(Bytes p, Bytes end) {
  while (p != end) {
    const CodeStep step = Next(p, end);
    if (step.kind != StepKind::kChar) return false;
    p += step.length;
  }
  return true;
}

}  // namespace

std::string ReadableName(std::string_view bytes) {
  const auto* begin = reinterpret_cast<Bytes>(bytes.data());
  const auto* end = begin + bytes.size();
  // UTF-8 goes first, since bytes that fit both encodings would otherwise be converted into other
  // characters.
  if (AllFit<NextUtf8>(begin, end) || !AllFit<NextShiftJis>(begin, end))
    return std::string(bytes);
  // Three bytes for each one read is room enough: a one-byte half-width katakana becomes three in
  // UTF-8. The unused rest is trimmed below.
  std::string text(bytes.size() * 3, '\0');
  char* at = text.data();
  for (Bytes p = begin; p != end;) {
    const CodeStep step = NextShiftJis(p, end);
    at = EncodeUtf8(step.value, at);
    p += step.length;
  }
  text.resize(static_cast<std::size_t>(at - text.data()));
  return text;
}

}  // namespace quorva
