/*
 * Builds the texts of the seven help pages once, on first use, and hands out a table of views into
 * them. Texts assembles each page's body and its blue and red overlays, with Blanks supplying the
 * runs of spaces; PageTable keeps those strings and pairs them with a title and its colour. Body
 * and overlays are separate layers, so an edit that moves a gap in a body needs the blank counts
 * of its overlays changed too.
 */
#include "help/core/page_table.h"

#include <string>

namespace quorva::help {

namespace {

// Counts are in characters: a blank is one byte in UTF-8 but a Japanese character takes three, so
// byte lengths don't give a gap's place. A negative count would turn into a huge size and make the
// string throw.
std::string Blanks(int count) {
  return std::string(count, ' ');
}

struct PageTexts {
  std::string body, blue, red;
};

// Counts of blanks in a body are gaps (under a coloured word or a link) or
// line fillers (ending a line so that the next text starts at its left edge).
std::array<PageTexts, 7> Texts() {
  // Entry i holds page i + 1. On page 5, for example, the blue overlay's 39 blanks bring 最大8種 over
  // the body's gap of 11.
  return {{
      {"   QuorvaExplorerをダウンロードして頂きありがとうございます。", "", ""},
      {"   これは、俗にﾌｧｲﾗｰと呼ばれる種類のファイル操作ソフトです。" + Blanks(61) +
           "ファイルをダブルクリックすると、"
           "その種類に関連付けられたアプリケーションがあればそれで開きます。"
           "また、exeやtxtなど主な拡張子は、最初から赤や青で表示されるので、"
           "すぐ見つかります。" +
           Blanks(2) + "テキストや画像のファイルならば、その中身をプレビューで確かめられます。",
       Blanks(13), ""},
      {"   ファイルをダブルｸﾘｯｸすると、関連付けられたアプリケーションがあれば、"
       "それで開きます。"
       "ﾌｧｲﾙ名の出ていないところをﾀﾞﾌﾞﾙｸﾘｯｸすると、そのディレクトリが開きます。"
       "画面に出すﾌｧｲﾙの種類は、" +
           Blanks(19) + "から選べますよ" + Blanks(16) + "を押すと定義画面が開きます。" +
           Blanks(25) +
           "すると、ﾃｷｽﾄﾌｧｲﾙや画像ﾌｧｲﾙの中身を、プレビューで見ることができます。"
           "また、" +
           Blanks(29) + "更に、" + Blanks(17) +
           "にもチェックを入れると、"
           "JPEGやGIFのファイルなどもプレビューできるはずです。"
           "もし具合が悪いようなときは、このチェックは外しておいてください。" +
           Blanks(1),
       Blanks(247) + "表示ﾌｧｲﾙ欄" + Blanks(27) + "ボタン" + Blanks(54) + "ﾌﾟﾚﾋﾞｭｰ を ﾁｪｯｸ" +
           Blanks(157) + "拡張ﾋﾞｭｰ",
       Blanks(489) + "新しいﾗﾝﾀｲﾑがあれば"},
      {"   本ソフトはフリーソフトです。"
       "個人でも法人でも、どなたでも無料で自由にお使いいただけます。"
       "ただし、作者は本ソフトの動作について、いかなる保証もいたしません。"
       "また、不具合があっても、それを直す義務は負いません。"
       "本ソフトを使ったことによって生じたいかなる損害についても、作者は" +
           Blanks(41) +
           "とします。"
           "以上をご了承の上、ご自分の責任においてお使いください。"
           "なお、この条件は予告なしに変えることがあります。",
       Blanks(1), Blanks(366) + "一切の責任を負わないもの"},
      {" 色分けしたいファイルの種類を" + Blanks(11) +
           "まで指定できます。"
           "指定した種類のファイルは、一覧に出す時にその色で表示されます。"
           "よく使う拡張子を定義すると便利です。",
       Blanks(39) + "最大8種", Blanks(1)},
      {"  ご感想やご意見がありましたら、ぜひ作者までメール下さい。"
       "内容を問わず、メールをもらって作者が喜ぶ確率は" +
           Blanks(8) +
           "です。"
           "ご感想をお待ちしています。" +
           Blanks(2) +
           "なお、メールはもう一方のアドレスよりも、"
           "なるべくインターネットのアドレスへお願いします。",
       Blanks(1), Blanks(136) + "100%"},
      {"   このﾍﾙﾌﾟは、ふつうのﾍﾙﾌﾟﾌｧｲﾙ(.HLP)ではありません。"
       "拡張子(.EXE)のとおり、実はﾌﾟﾛｸﾞﾗﾑです。" +
           Blanks(16) +
           "メニューやボタンのうち、いくつか（ほとんど？）は、"
           "普通のヘルプファイルらしく見せるためだけに置いてある単なる" +
           Blanks(15) + "なので、押しても意味なし。" + Blanks(2) +
           "理由は作者の使っている開発ツールの版ではヘルプファイルが作れないので、"
           "仕方なくプログラムとして無理矢理まとめてしまったからなのです。"
           "（苦笑）" +
           Blanks(104) + "プロ版は高すぎて、貧乏な作者にはまず手が出ません。",
       Blanks(280) + "ハッタリ", Blanks(1)},
  }};
}

}  // namespace

const std::array<PageRow, 7>& PageTable() {
  // Static because the rows only view these strings: a local would leave them dangling. It must
  // stay ahead of rows, which reads it while being initialised.
  static const std::array<PageTexts, 7> texts = Texts();
  // Indexed by page number less one, so page 7 is rows[6].
  static const std::array<PageRow, 7> rows = {{
      {"  はじめに", kRed, texts[0].body, texts[0].blue, texts[0].red},
      {"   プログラムについて", kButtonText, texts[1].body, texts[1].blue, texts[1].red},
      {"   使い方", kButtonText, texts[2].body, texts[2].blue, texts[2].red},
      {"   使用条件", kButtonText, texts[3].body, texts[3].blue, texts[3].red},
      {"   定義する", kButtonText, texts[4].body, texts[4].blue, texts[4].red},
      {"   作者から", kButtonText, texts[5].body, texts[5].blue, texts[5].red},
      {"   その他", kButtonText, texts[6].body, texts[6].blue, texts[6].red},
  }};
  return rows;
}

}  // namespace quorva::help
