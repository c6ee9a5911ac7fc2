/*
 * Turns the 100 UTF-8 katakana entries into code page 932 once, on first use. It then answers each
 * entry's text in either encoding, whether the entry is a blank, and where its button stands.
 */
#include "game/base/kana_table.h"

#include <array>
#include <cstring>
#include <string>

#include "engine/strings.h"

namespace {

// Block 1 (rows 0..9), then block 2; "　" is a blank.
constexpr const char* kKanaUtf8[kKanaEntries] = {
    "ア", "イ", "ウ", "エ", "オ",  "カ", "キ", "ク", "ケ", "コ",  "サ", "シ", "ス", "セ", "ソ",
    "タ", "チ", "ツ", "テ", "ト",  "ナ", "ニ", "ヌ", "ネ", "ノ",  "ハ", "ヒ", "フ", "ヘ", "ホ",
    "マ", "ミ", "ム", "メ", "モ",  "ヤ", "　", "ユ", "　", "ヨ",  "ラ", "リ", "ル", "レ", "ロ",
    "ワ", "ヲ", "ン", "　", "　",
    "ァ", "ィ", "ゥ", "ェ", "ォ",  "ガ", "ギ", "グ", "ゲ", "ゴ",  "ザ", "ジ", "ズ", "ゼ", "ゾ",
    "ダ", "ヂ", "ヅ", "デ", "ド",  "　", "　", "ッ", "　", "　",  "バ", "ビ", "ブ", "ベ", "ボ",
    "パ", "ピ", "プ", "ペ", "ポ",  "ャ", "　", "ュ", "　", "ョ",  "　", "　", "　", "　", "　",
    "ヴ", "・", "ー", "　", "BS",
};

using Entry = std::array<char, 3>;

const std::array<Entry, kKanaEntries>& Table() {
  // Built on the first call only; later calls return the same table.
  static const std::array<Entry, kKanaEntries> table = [] {
    std::array<Entry, kKanaEntries> t{};
    for (int k = 0; k < kKanaEntries; ++k) {
      const std::string text = Cp932(kKanaUtf8[k]);
      // At most two bytes are copied and the third stays zero from t{}, so each entry is a
      // terminated string; "BS" is two ASCII bytes.
      std::memcpy(t[static_cast<std::size_t>(k)].data(), text.data(), text.size() < 2 ? text.size() : 2);
    }
    return t;
  }();
  return table;
}

}  // namespace

const char* KanaEntry(int entry) {
  if (entry < 0 || entry >= kKanaEntries) return nullptr;
  return Table()[static_cast<std::size_t>(entry)].data();
}

const char* KanaEntryUtf8(int entry) {
  return entry < 0 || entry >= kKanaEntries ? nullptr : kKanaUtf8[entry];
}

bool IsKanaBlank(int entry) {
  const char* text = KanaEntry(entry);
  // 0x81 0x40 is the full-width space in code page 932.
  return text && static_cast<u8>(text[0]) == 0x81 && static_cast<u8>(text[1]) == 0x40;
}

void KanaButtonPosition(int entry, i32* x, i32* y) {
  const int perBlock = kKanaColumns * kKanaRows;
  // Entry 57 lies in block 1, at place 7 within it, which is column 2 and row 1, so x = 276 + 50 =
  // 326 and y = 126.
  const int block = entry / perBlock;
  const int within = entry % perBlock;
  *x = (block == 0 ? 101 : 276) + 25 * (within % kKanaColumns);
  *y = 101 + 25 * (within / kKanaColumns);
}
