// The static tables: texts against the game's own spelling, fields that hold them, the name pools,
// the rarity rule and the class and weapon-kind rule.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/random.h"
#include "engine/strings.h"
#include "game/state/field_text.h"
#include "game/state/game_tables.h"
#include "game/state/records.h"
#include "platform/text.h"

namespace {

// Each table's texts, in id order, as the game spells them.
const std::vector<std::string> kSkillNames = {
    " ", "スターダスト", "クリスハーブ", "フェルトブリーズ", "レベルライズ", "リヴァイン", "キラークロウズ",
    "ソードスキル", "アルカナ", "ソードマスター", "シャドウ", "ハードブレスト", "シールドスキル",
    "フォースウインド", "シューティング", "スナイパー", "スコープロック", "クリティカル", "ケストレル",
    "ウィザード", "マジックバリア", "ハーフテイル", "デビルリング", "フォーチュン", "エンジェルハート",
    "オーガロード", "エクスターナル", "ドラグフォース"};

const std::vector<std::string> kWeaponNames = {
    " ", "ショートソード", "レイピア", "タルワール", "ファルシオン", "ロングソード", "ブロードソード",
    "シュヴァイツァー", "フィランギ", "バゼラディア", "デスフィランギ", "クサナギノツルギ", "ムラマサ",
    "エクスカリバー", "サンダーソード", "ツーハンドソード", "バスタードソード", "フランベルジュ", "クレイモア",
    "オーブブレイカー", "ドラグソード", "ドラゴンスレイヤー", "ダークネスブレイド", "ローグブレイド",
    "キルフルーレ", "シルバーソード", "クリスナーガ", "シルフィード", "キルスヴァイン", "ティアグリス",
    "ケストレルムーア", "ショートボウ", "ロングボウ", "グレートボウ", "スパイラルボウ", "ジャベリンショット",
    "ピルムショット", "スパインショット", "ライトニングボウ", "シューティングスター", "ポイズンボウ",
    "シルバーブレイド", "ヘルザーヴァ", "ナイトメア", "ベルゼヴァスト", "ゼレアフォース", "センフウジン",
    "ジーウィッド", "ガストデッド", "カースソード", "メテオストライク", "ゾディアクロウズ"};

const std::vector<std::string> kEffectNames = {
    " ", "Attack+", "Attack Hit%+", "Defense+", "ADD damage=", "Minimum damage=", "Speed+",
    "Treasure position", "M-Circle position", "Enemy position", "Enemy force", "Orb break", "Death",
    "Poison", "Darkness", "Vampire", "Lightning", "Blast of wind", "Motion of future", "Dragon Kill",
    "Hurricane", "Hell claws", "Cross fire", "???"};

const std::vector<std::string> kCrestNames = {
    "無し", "時の紋章", "光の紋章", "闇の紋章", "地の紋章", "水の紋章", "無の紋章", "雷の紋章",
    "星の紋章", "海の紋章", "死の紋章", "神の紋章", "魔の紋章", "命の紋章", "滅の紋章", "？？？"};

const std::vector<std::string> kClassNames = {"スピリアルナイト", "ウォーリア", "ヴァルキリー", "シューター"};
const std::vector<std::string> kStoryNames = {"バスティラン", "ラセツ", "ルピス", "クゥーガー"};
// This holds the four story names, the named recruit's name and one more. The name pool test
// checks that none of them appears in a pool.
const std::vector<std::string> kReservedNames = {"バスティラン", "パディナ", "ディアローグ",
                                                 "ラセツ", "ルピス", "クゥーガー"};

// The names that game I leaves out of its pools.
const std::vector<std::string> kGameOneMaleRemoved = {
    "ヴァン", "エイグラン", "ガーグル", "ガート", "ギガルド", "コウーク", "ジェント", "ジャッキー", "ジャルク",
    "ゾーヴィン", "ゾッド", "ディーン", "ハーディン", "ヒールク", "メルヴォア", "リリク", "ルシェル", "レッドギア"};
const std::vector<std::string> kGameOneFemaleRemoved = {
    "アイフェイ", "キリウ", "ケティ", "コリナ", "スピカ", "ソミア", "タルーラ", "ナーム", "ネイ", "ノア",
    "ピエナ", "フーリエ", "フレア", "ミア", "ミスティ", "ミローネ", "ヨミカ", "ラーベリィ", "リーテ", "レベイラ"};

// Checks the first expected.size() entries of a table of N-byte text fields. Each field must end
// inside its bytes, and its text must equal the expected UTF-8 text passed through Cp932. Entries
// past the list's end are not checked.
template <std::size_t N>
void ExpectTexts(const char* table, const char (*fields)[N], const std::vector<std::string>& expected) {
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(std::string(table) + " entry " + std::to_string(i));
    EXPECT_TRUE(FieldIsTerminated(fields[i]));
    EXPECT_EQ(FieldText(fields[i]), Cp932(expected[i]));
  }
}

// Collects the name field of every entry in a table, so comparing the result with a list also
// catches a table of a different length.
template <typename Entry, std::size_t N>
std::vector<std::string> Names(const Entry (&table)[N]) {
  std::vector<std::string> names;
  for (const Entry& e : table) names.emplace_back(FieldText(e.name));
  return names;
}

// Passes each UTF-8 text through Cp932 so a list can be compared with table fields as they are
// stored.
std::vector<std::string> Converted(const std::vector<std::string>& utf8) {
  std::vector<std::string> out;
  for (const std::string& s : utf8) out.push_back(Cp932(s));
  return out;
}

// A name passes only if, converted back to UTF-8, it is made wholly of three-byte sequences led by
// 0xE3, the lead byte for U+3000 to U+3FFF, a range that takes in katakana.
bool IsKatakanaName(const std::string& cp932) {
  const std::string utf8 = plat::Cp932ToUtf8(cp932);
  std::u32string chars;
  for (std::size_t i = 0; i < utf8.size();) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    // Any other lead byte, or a sequence cut short at the end of the string, rejects the name.
    if (c != 0xE3 || i + 2 >= utf8.size()) return false;
    // Rebuilds the code point from the lead byte's low four bits and six bits of each continuation
    // byte. The 0x3F mask also drops any sign extension from char.
    chars.push_back(((c & 0x0F) << 12) | ((utf8[i + 1] & 0x3F) << 6) | (utf8[i + 2] & 0x3F));
    i += 3;
  }
  // An empty name, or one that starts with the long vowel mark, is refused.
  if (chars.empty() || chars[0] == U'ー') return false;
  for (char32_t ch : chars) {
    // The range from small A (U+30A1) to the long vowel mark (U+30FC) contains the middle dot
    // (U+30FB), so the dot has to be refused separately.
    if (ch < U'ァ' || ch > U'ー' || ch == U'・') return false;
  }
  return true;
}

}  // namespace

// The sizes are asserted first, so a table count out of step with its list stops the test before
// the texts are compared.
TEST(GameTables, TextsAreTheGamesOwn) {
  ASSERT_EQ(kSkillNames.size(), static_cast<std::size_t>(kSkillCount));
  ASSERT_EQ(kWeaponNames.size(), static_cast<std::size_t>(kWeaponTemplateCount));
  ASSERT_EQ(kEffectNames.size(), static_cast<std::size_t>(kMagicEffectCount));
  EXPECT_EQ(Names(g_skills), Converted(kSkillNames));
  EXPECT_EQ(Names(g_weaponTemplates), Converted(kWeaponNames));
  EXPECT_EQ(Names(g_magicEffects), Converted(kEffectNames));
  ExpectTexts("crest", g_crestNames, kCrestNames);
  ExpectTexts("class", g_classNames, kClassNames);
  ExpectTexts("story", g_storyNames, kStoryNames);
  ExpectTexts("reserved", g_reservedNames, kReservedNames);
  EXPECT_EQ(FieldText(g_namedRecruitName), Cp932("パディナ"));
}

TEST(GameTables, EveryTextFitsItsField) {
  for (const auto& e : g_skills) EXPECT_TRUE(FieldIsTerminated(e.name));
  for (const auto& e : g_magicEffects) EXPECT_TRUE(FieldIsTerminated(e.name));
  for (const auto& e : g_weaponTemplates) {
    // Copied into the 21-byte name of a WeaponRecord.
    EXPECT_TRUE(FieldIsTerminated(e.name));
    // At most 20 bytes of text plus the terminator fit in the 21-byte name.
    EXPECT_LE(FieldText(e.name).size(), 20u);
  }
  // Story and named recruits' names go into the 13-byte name of an offer.
  for (const auto& name : g_storyNames) EXPECT_LE(FieldText(name).size(), 12u);
  // 12 bytes of text plus the terminator fill the 13-byte offer name.
  EXPECT_LE(FieldText(g_namedRecruitName).size(), 12u);
}

// Spot checks single values in the skill, weapon template, magic effect, recruit template and
// crest fusion rows, so a shifted or reordered column shows up.
TEST(GameTables, RowsCarryTheirValues) {
  const SkillEntry& shooting = g_skills[14];
  EXPECT_EQ(shooting.classRule, 5);
  EXPECT_EQ(shooting.weight, 28);
  EXPECT_EQ(g_skills[0].classRule, 1);
  EXPECT_EQ(g_skills[0].weight, 0);
  EXPECT_EQ(g_skills[27].weight, 120);

  const WeaponTemplate& orb = g_weaponTemplates[30];
  EXPECT_EQ(orb.kind, 2);
  EXPECT_EQ(orb.shopWeight, 255);
  EXPECT_EQ(orb.attack, 80);
  EXPECT_EQ(orb.hit, 95);
  EXPECT_EQ(orb.effect, 21);
  EXPECT_EQ(orb.randomEffect, 1);
  EXPECT_EQ(orb.price, 15000);
  // Every weapon template must keep its reserved field at 0.
  for (const WeaponTemplate& t : g_weaponTemplates) EXPECT_EQ(t.reserved, 0);

  EXPECT_EQ(g_magicEffects[2].maxPower, 12);
  EXPECT_EQ(g_magicEffects[5].weight, 5);
  EXPECT_EQ(g_magicEffects[15].weight, 190);

  const RecruitTemplate& padina = g_recruitTemplates[kNamedRecruitTemplate];
  EXPECT_EQ(padina.unitClass, 2);
  EXPECT_EQ(padina.weaponTemplate, 26);
  EXPECT_EQ(padina.skill1, -20);
  EXPECT_EQ(padina.skill2, -1);
  EXPECT_EQ(padina.weight, 255);
  // The address comparison shows that StoryTemplate(0) returns a reference to the entry at
  // kStoryRecruitTemplate itself.
  EXPECT_EQ(&StoryTemplate(0), &g_recruitTemplates[kStoryRecruitTemplate]);
  EXPECT_EQ(StoryTemplate(3).attack, 75);
  EXPECT_EQ(StoryTemplate(3).skill1, 27);
  EXPECT_EQ(StoryTemplate(2).weight, 0);

  EXPECT_EQ(g_crestFusion[1].required, 6);
  EXPECT_EQ(g_crestFusion[1].next, 10);
  EXPECT_EQ(g_crestFusion[14].required, 5);
  EXPECT_EQ(g_crestFusion[14].next, 2);
}

TEST(GameTables, ShopAndEffectDrawsCanEnd) {
  // The rejection loops end because these always accept.
  for (int t : {1, 2, 31}) EXPECT_EQ(g_weaponTemplates[t].shopWeight, 0);
  // The next test shows that RollRarity(0) returns 1 without drawing, and these entries all carry
  // weight 0.
  for (int e : {1, 2, 6}) EXPECT_EQ(g_magicEffects[e].weight, 0);
}

// Both pools must hold terminated, katakana-only names with no repeats. Since repeats are refused,
// the set sizes 223 and 143 are also the pool lengths.
TEST(GameTables, NamePools) {
  std::set<std::string> male, female;
  for (const auto& n : g_maleNames) {
    const std::string name(FieldText(n));
    EXPECT_TRUE(FieldIsTerminated(n));
    EXPECT_TRUE(IsKatakanaName(name)) << plat::Cp932ToUtf8(name);
    EXPECT_TRUE(male.insert(name).second) << "repeated " << plat::Cp932ToUtf8(name);
  }
  for (const auto& n : g_femaleNames) {
    const std::string name(FieldText(n));
    EXPECT_TRUE(FieldIsTerminated(n));
    EXPECT_TRUE(IsKatakanaName(name)) << plat::Cp932ToUtf8(name);
    EXPECT_TRUE(female.insert(name).second) << "repeated " << plat::Cp932ToUtf8(name);
  }
  EXPECT_EQ(male.size(), 223u);
  EXPECT_EQ(female.size(), 143u);

  // The first three names of each pool pin the order of the entries.
  EXPECT_EQ(FieldText(g_maleNames[0]), Cp932("アーバス"));
  EXPECT_EQ(FieldText(g_maleNames[1]), Cp932("アイオロス"));
  EXPECT_EQ(FieldText(g_maleNames[2]), Cp932("アスベル"));
  EXPECT_EQ(FieldText(g_femaleNames[0]), Cp932("アイナ"));
  EXPECT_EQ(FieldText(g_femaleNames[1]), Cp932("アイラ"));
  EXPECT_EQ(FieldText(g_femaleNames[2]), Cp932("アイフェイ"));

  // Exactly one name appears in both pools.
  std::vector<std::string> shared;
  for (const std::string& name : male) {
    if (female.count(name)) shared.push_back(name);
  }
  ASSERT_EQ(shared.size(), 1u);

  for (const std::string& name : Converted(kGameOneMaleRemoved)) {
    EXPECT_TRUE(male.count(name)) << plat::Cp932ToUtf8(name);
    EXPECT_NE(name, shared[0]);
  }
  for (const std::string& name : Converted(kGameOneFemaleRemoved)) {
    EXPECT_TRUE(female.count(name)) << plat::Cp932ToUtf8(name);
    EXPECT_NE(name, shared[0]);
  }
  // A pool name never blocks a story mercenary or the named recruit.
  for (const std::string& name : Converted(kReservedNames)) {
    EXPECT_FALSE(male.count(name) || female.count(name)) << plat::Cp932ToUtf8(name);
  }
}

// Weight 0 returns 1, weight 255 returns 0, and neither uses up a random value. Weight 1 returns 1
// only on an even draw: 41 and 18467 give 0, 6334 gives 1, making three draws in all.
TEST(GameTables, RollRarity) {
  g_random.Reseed(1, 0);
  EXPECT_EQ(RollRarity(0), 1);
  EXPECT_EQ(RollRarity(255), 0);
  EXPECT_EQ(g_random.draws(), 0u);
  // The values after seed 1 are 41, 18467, 6334: odd, odd, even.
  EXPECT_EQ(RollRarity(1), 0);
  EXPECT_EQ(RollRarity(1), 0);
  EXPECT_EQ(RollRarity(1), 1);
  EXPECT_EQ(g_random.draws(), 3u);

  // Weight 254 is still accepted now and then. The loop stops at the first acceptance and fails
  // only if none comes within 100000 calls.
  int accepted = 0;
  for (int i = 0; i < 100000 && accepted == 0; ++i) accepted += RollRarity(254);
  EXPECT_EQ(accepted, 1);
}

TEST(GameTables, ClassAndWeaponKind) {
  // Rows: kind, then whether classes 0..3 may use it. Kinds 8 (0x0b) and 9 (0x0d) answer by their
  // bits; no weapon template is of those kinds.
  const int rows[11][5] = {{0, 1, 1, 1, 1}, {1, 0, 0, 0, 0}, {2, 1, 0, 0, 0}, {3, 0, 1, 0, 0},
                           {4, 0, 0, 1, 0}, {5, 0, 0, 0, 1}, {6, 0, 0, 0, 0}, {7, 0, 1, 1, 1},
                           {8, 1, 0, 1, 1}, {9, 1, 1, 0, 1}, {10, 1, 1, 1, 0}};
  // Each kind is checked for classes 0 to 3 against its row. For example, kind 0 is open to all
  // four classes and kind 7 to all but class 0. A monster may use no kind.
  for (const auto& row : rows) {
    for (int c = 0; c < 4; ++c) {
      EXPECT_EQ(CanClassUseWeaponKind(c, row[0]), row[c + 1]) << "class " << c << " kind " << row[0];
    }
    EXPECT_EQ(CanClassUseWeaponKind(CLASS_MONSTER, row[0]), 0);
  }
  EXPECT_EQ(CanClassUseWeaponKind(0, 11), 0);
  EXPECT_EQ(CanClassUseWeaponKind(-1, 0), 0);
}
