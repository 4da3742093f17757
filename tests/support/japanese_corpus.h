#pragma once
// Japanese texts as users keep them, written in every encoding the preview
// reads (by glibc's iconv, a converter independent of ours), and a few texts
// that must not be taken for Japanese.

#include <iconv.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "browser/text/text_detection.h"

namespace quorva::testing {

struct CorpusText {
  const char* name;
  std::string_view text;  // UTF-8
};

// Free of the few characters (wave dash, minus sign, ...) that JIS tables
// disagree on, so every encoding must give back exactly this text.
inline constexpr CorpusText kJapaneseTexts[] = {
    {"letter",
     "拝啓\n新緑の候、皆様にはますますご清祥のこととお喜び申し上げます。\n"
     "先日はお忙しいところ、ありがとうございました。\n今後ともよろしくお願いいたします。\n敬具\n"},
    {"log",
     "2024-03-15 09:12:03 [情報] サーバーを起動しました (port 8080)\n"
     "2024-03-15 09:12:04 [警告] 設定ファイルが見つかりません: /etc/app.conf\n"
     "2024-03-15 09:13:00 [エラー] データベースへの接続に失敗しました\n"},
    {"note", "買い物\n牛乳と卵\n"},
    {"kana_only", "きょうは いい てんき ですね。\nあした は ピクニック に いきましょう。\n"},
    {"kanji_heavy", "東京都千代田区丸の内一丁目\n株式会社日本経済研究所 代表取締役社長 山田太郎\n"},
    {"half_width_kana", "ｺﾝﾆﾁﾊ｡ ﾃﾞｰﾀ ﾌｧｲﾙ ｦ ｿｳｼﾝ ｼﾏｽ｡\nNo.12 ｹﾞﾝｷﾃﾞｽｶ?\n"},
    // Half-width kana without a voiced mark pair up as EUC-JP kanji.
    {"half_width_memo", "ｶﾀｶﾅ ﾒﾓ\nｱｽ ﾉ ﾖﾃｲ\nﾐﾙｸ ﾄ ﾀﾏｺ ｦ ｶｳ\nｶｲｷﾞ ﾊ 3ｼﾞ ｶﾗ\n"},
    {"ascii_mixed",
     "README\n=====\nビルドするには make を実行してください。\nVersion 2.1 (2024年4月)\n"
     "Copyright (C) 山田\n"},
};

struct CorpusSample {
  std::string name;
  std::string_view text;
};

// Every text whole and each of its lines alone, since short texts are where
// a guess goes wrong; lines of plain ASCII read the same in every encoding.
inline std::vector<CorpusSample> CorpusSamples() {
  std::vector<CorpusSample> samples;
  for (const CorpusText& text : kJapaneseTexts) {
    samples.push_back({text.name, text.text});
    for (std::size_t from = 0, line = 1; from < text.text.size(); ++line) {
      const std::size_t to = text.text.find('\n', from) + 1;
      const std::string_view part = text.text.substr(from, to - from);
      from = to;
      for (const char c : part) {
        if (static_cast<unsigned char>(c) >= 0x80) {
          samples.push_back({std::string(text.name) + " line " + std::to_string(line), part});
          break;
        }
      }
    }
  }
  return samples;
}

struct CorpusEncoding {
  const char* name;
  std::vector<const char*> converters;  // the first that can write the text
  std::string_view mark;                // byte-order mark put in front
  TextEncoding expected;
};

inline const std::vector<CorpusEncoding>& CorpusEncodings() {
  static const std::vector<CorpusEncoding> encodings = {
      {"utf8", {"UTF-8"}, "", TextEncoding::kUtf8},
      {"utf8_bom", {"UTF-8"}, "\xEF\xBB\xBF", TextEncoding::kUtf8Bom},
      {"utf16le", {"UTF-16LE"}, "\xFF\xFE", TextEncoding::kUtf16Le},
      {"utf16be", {"UTF-16BE"}, "\xFE\xFF", TextEncoding::kUtf16Be},
      {"shift_jis", {"CP932"}, "", TextEncoding::kShiftJis},
      {"euc_jp", {"EUC-JP"}, "", TextEncoding::kEucJp},
      // Plain ISO-2022-JP has no half-width katakana; its -3 form adds them.
      {"iso2022jp", {"ISO-2022-JP", "ISO-2022-JP-3"}, "", TextEncoding::kIso2022Jp},
  };
  return encodings;
}

// The text in the given converter's encoding, or nothing when it cannot hold it.
inline std::optional<std::string> Convert(std::string_view utf8, const char* to,
                                          const char* from = "UTF-8") {
  const iconv_t converter = iconv_open(to, from);
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string out(utf8.size() * 4 + 16, '\0');
  char* in = const_cast<char*>(utf8.data());
  std::size_t inLeft = utf8.size();
  char* at = out.data();
  std::size_t outLeft = out.size();
  const bool ok = iconv(converter, &in, &inLeft, &at, &outLeft) != static_cast<std::size_t>(-1) &&
                  iconv(converter, nullptr, nullptr, &at, &outLeft) != static_cast<std::size_t>(-1);
  iconv_close(converter);
  if (!ok) return std::nullopt;
  out.resize(out.size() - outLeft);
  return out;
}

inline std::optional<std::string> Encode(std::string_view utf8, const CorpusEncoding& encoding) {
  for (const char* converter : encoding.converters)
    if (auto bytes = Convert(utf8, converter)) return std::string(encoding.mark) + *bytes;
  return std::nullopt;
}

struct NearMiss {
  const char* name;
  std::string bytes;
};

// Bytes that some Japanese encoding could read, but that are not Japanese:
// the guess leaves them to UTF-8 with U+FFFD.
inline std::vector<NearMiss> NearMisses() {
  std::string binary;
  unsigned state = 12345;
  for (int i = 0; i < 4096; ++i) {
    state = state * 1103515245u + 12345u;
    binary += static_cast<char>(state >> 16);
  }
  return {
      {"latin1", *Convert("Grüße aus München! Das Café öffnet um 8 Uhr.\nÀ bientôt, Zoë. "
                          "Señor Muñoz, THÉÂTRE, élève, ÉCOLE.\n",
                          "ISO-8859-1")},
      {"latin1_short", *Convert("été\n", "ISO-8859-1")},
      {"windows1252_quotes", *Convert("He said “hello” – and left…\n", "CP1252")},
      {"png", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\x01\0", 20) + binary},
      {"random_bytes", binary},
  };
}

}  // namespace quorva::testing
