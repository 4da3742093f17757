#pragma once
// The texts of the two pop-up boxes. Label7 has a gap under the red note
// nanka, which lies over it by its own coordinates; Label15's items each end
// with a filler so that the next starts a new line. The counts are the
// boxes' own: with the viewer's font, "WIN95/NT。" and the 12 blanks after it
// are wider than Label7, so "ただし" starts a little into the second line, and
// the 32 blanks after the first item of Label15 also blank the line below it.

#include <string>

namespace quorva::help {

inline std::string ReqBoxText() {
  return "WIN95/NT。" + std::string(12, ' ') + "ただし" + std::string(36, ' ') + "が必要。" +
         "新版(Ver2.0)もあればなお良し。";
}

inline constexpr const char* kReqBoxNote = "QRUN.DLL";  // nanka

inline std::string EnvBoxText() {
  return "自作ＡＴ互換機" + std::string(32, ' ') + "石は166MHz" + std::string(9, ' ') +
         "メモリ96MB" + std::string(11, ' ') + "Win95" + std::string(16, ' ') + "開発ﾂｰﾙ標準版";
}

}  // namespace quorva::help
