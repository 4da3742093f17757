#pragma once
// The texts of the two pop-up boxes. Label7 has a gap under the red note
// nanka, which lies over it by its own coordinates; Label15's items each end
// with a filler so that the next starts a new line.

#include <string>

namespace quorva::help {

inline std::string ReqBoxText() {
  return "WIN95/NT。" + std::string(8, ' ') + "ただし" + std::string(34, ' ') + "が必要。" +
         "新しい版(Ver2.0)ならなお良し。";
}

inline constexpr const char* kReqBoxNote = "QRUN.DLL";  // nanka

inline std::string EnvBoxText() {
  return "自作AT互換機" + std::string(6, ' ') + "石は166MHz" + std::string(9, ' ') + "メモリ96MB" +
         std::string(11, ' ') + "Win95" + std::string(16, ' ') + "開発ﾂｰﾙ標準版";
}

}  // namespace quorva::help
