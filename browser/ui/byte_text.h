#pragma once
// Raw byte strings (names, paths) and Qt's types. Bytes stay bytes in a
// QByteArray; only text meant for the eye becomes a QString.

#include <QByteArray>
#include <QString>
#include <string>
#include <string_view>

#include "browser/text/name_text.h"

namespace quorva::ui {

inline QByteArray ToBytes(const std::string& text) {
  return QByteArray(text.data(), qsizetype(text.size()));
}

inline std::string FromBytes(const QByteArray& bytes) {
  return std::string(bytes.constData(), size_t(bytes.size()));
}

// For display only: a name in Shift-JIS shows as the text it spells;
// other bytes that are not UTF-8 show as U+FFFD.
inline QString DisplayText(std::string_view text) {
  const std::string readable = ReadableName(text);
  return QString::fromUtf8(readable.data(), qsizetype(readable.size()));
}

}  // namespace quorva::ui
