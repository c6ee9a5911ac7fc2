// The dialog font: found through fontconfig, with glyphs for every character a text brings, and
// text broken into lines that fit a box.
#include "platform/sdl/dialog_font_check.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/sdl/dialog_font.h"

namespace {

TEST(DialogFontTest, EveryCharacterOfTheTextsIsShown) {
  if (plat::DialogFontData().empty()) GTEST_SKIP() << "no Japanese TrueType font installed";
  EXPECT_NE(plat::FindJapaneseFontFile().find(".tt"), std::string::npos);
  const char* texts[] = {
      "KESTREL MOORⅡ  - DATA SELECT -", "ケストレルムーアⅠ ～星海の秘宝～", "ｷｬﾝｾﾙ",
      "「相手のIPアドレス」へ接続する", "※ルータをご利用の方で「接続待ち」を行う場合は（詳しくは…）",
      "＜裏技起動＞\nフルスクリーンで起動しますか？", "ゲーム画面2倍（拡大表示）",
  };
  for (const char* text : texts) EXPECT_TRUE(plat::DialogGlyphsMissing(text).empty()) << text;
}

// A message box makes room for its text's measured height: the last line's glyphs must fit in it,
// underscores and the parts of letters below the baseline too.
TEST(DialogFontTest, TheMeasuredHeightHoldsTheLastLinesGlyphs) {
  if (plat::DialogFontData().empty()) GTEST_SKIP() << "no Japanese TrueType font installed";
  const char* texts[] = {
      "km2_1.htm",
      "サウンドトラックのページを開けませんでした。\n\n[ SoundTrack/km_sound.html ]",
      "gjpqy_(|)",
  };
  for (const char* text : texts) {
    const std::vector<std::string> lines = plat::DialogTextLines(text, 520.0f);
    ASSERT_FALSE(lines.empty()) << text;
    float bottom = 0.0f;
    for (const unsigned char c : lines.back()) {
      if (c < 0x80) bottom = std::max(bottom, plat::DialogGlyphBottom(c));
    }
    EXPECT_GT(bottom, plat::kDialogFontPixels) << text;  // below the font's size, where a box cut its text
    const float lastTop = static_cast<float>(lines.size() - 1) * plat::DialogLineHeight();
    EXPECT_GE(plat::DialogTextHeight(text, 520.0f), lastTop + bottom) << text;
  }
}

TEST(DialogFontTest, TextBreaksAtLineBreaksBlanksAndTheBoxEdge) {
  const float a = plat::DialogTextWidth("a");
  ASSERT_GT(a, 0.0f);
  struct Row {
    const char* text;
    float width;  // in widths of 'a'
    std::vector<std::string> lines;
  };
  const Row rows[] = {
      {"aaa\nbb", 10, {"aaa", "bb"}},
      {"aaa bbb", 5, {"aaa", "bbb"}},  // at the blank, which goes
      {"aaaaaaa", 3, {"aaa", "aaa", "a"}},
      {"", 3, {""}},
      {"a\n\nb", 3, {"a", "", "b"}},
  };
  for (const Row& row : rows) {
    const std::vector<std::string> lines = plat::DialogTextLines(row.text, row.width * a + 0.5f);
    EXPECT_EQ(lines, row.lines) << row.text;
    for (const std::string& line : lines) EXPECT_LE(plat::DialogTextWidth(line), row.width * a + 0.5f) << row.text;
  }
}

}  // namespace
