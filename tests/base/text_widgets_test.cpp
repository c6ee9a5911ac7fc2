// The text and stat widgets read back from the screen: texts, digit variants and marks.
#include "game/base/text_widgets.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/strings.h"
#include "game/base/row_widgets.h"
#include "game/state/game_tables.h"
#include "tests/base/widget_fixture.h"

namespace {

using widget_test::WidgetTest;

// Every field but the five given stays zero; snprintf cuts a name longer than the field and always
// ends it with a terminator, so "" leaves an empty name.
WeaponRecord Weapon(const char* name, u8 effect, i8 power, u8 attack = 30, u8 hit = 80) {
  WeaponRecord w{};
  std::snprintf(w.name, sizeof w.name, "%s", name);
  w.effect = effect;
  w.power = power;
  w.attack = attack;
  w.hit = hit;
  return w;
}

// Totals sit above the bases so the bonus columns have numbers: attack 90 to 100 gives +10,
// defence 100 to 120 gives +20, speed 95 to 101 gives +6, and total hit 85 against the weapon's 70
// leaves 15, which is how "321(90+10:100+20:95+6)" and "70+15%" below come about.
UnitRecord StatUnit() {
  UnitRecord u{};
  std::snprintf(u.name, sizeof u.name, "A");
  u.force = 321;
  u.baseAttack = 90;
  u.totalAttack = 100;
  u.baseDefence = 100;
  u.totalDefence = 120;
  u.baseSpeed = 95;
  u.totalSpeed = 101;
  u.totalHit = 85;
  u.weapon.hit = 70;
  return u;
}

// One row of the table: a label for failures, a call that draws at row 100, the text read back
// from that row and one variant character for each digit drawn, so "6(1:2:3)" with four digits has
// four.
struct TextCase {
  const char* what;
  std::function<void(const SurfaceDesc&)> draw;  // at row 100
  std::string text;
  std::string variants;  // digit variants in order
};

class TextWidgetsTest : public WidgetTest {};

TEST_F(TextWidgetsTest, WidgetsWriteTheirTexts) {
  // Static so the lambdas in the table, which capture nothing, can still name these records.
  static const WeaponRecord withPower = Weapon("", 1, -2);
  static const WeaponRecord noPower = Weapon("", 13, 5);
  static const WeaponRecord noEffect = Weapon("", 0, 0);
  static const UnitRecord unit = StatUnit();
  const std::string stardust = Cp932("スターダスト");
  // Gold 120 lies between the two prices tried: the digits of 150 take variant 2 and those of 100
  // take variant 0, and when the last argument is 0 the gold is not compared and the digits take
  // variant 1.
  g_progress.gold = 120;
  const TextCase cases[] = {
      {"effect with a power shows the signed power", [](auto& s) { DrawEffectName(s, 10, 105, &withPower, 2); },
       "Attack+-2", "22"},
      {"effect without a maximum power shows no number", [](auto& s) { DrawEffectName(s, 10, 105, &noPower, 0); },
       "Poison", ""},
      {"no effect", [](auto& s) { DrawEffectName(s, 10, 105, &noEffect, 0); }, "--", ""},
      {"dormant skill stays unknown", [](auto& s) { DrawSkillName(s, 10, 100, -4, 0); }, "???", ""},
      {"no skill", [](auto& s) { DrawSkillName(s, 10, 100, 0, 0); }, "--", ""},
      {"skill name", [](auto& s) { DrawSkillName(s, 10, 100, 1, 0); }, stardust, ""},
      {"price above the gold", [](auto& s) { DrawPriceValue(s, 200, 100, 150, 1); }, "150", "222"},
      {"price within the gold", [](auto& s) { DrawPriceValue(s, 200, 100, 100, 1); }, "100", "000"},
      {"price where gold plays no part", [](auto& s) { DrawPriceValue(s, 200, 100, 150, 0); }, "150", "111"},
      {"HP 1 is 1%", [](auto& s) { DrawHpPercent(s, 10, 100, 1, 0); }, "1%", "0"},
      {"full HP", [](auto& s) { DrawHpPercent(s, 10, 100, 200, 0); }, "100%", "000"},
      {"HP 0 in style 1", [](auto& s) { DrawHpPercent(s, 10, 100, 0, 1); }, "0%", "2"},
      {"HP 0 in style 2 shows only the mark", [](auto& s) { DrawHpPercent(s, 10, 100, 0, 2); }, "", ""},
      {"percent highlighted", [](auto& s) { DrawPercentValue(s, 100, 100, 5, 1); }, "+5%", "11"},
      {"percent plain", [](auto& s) { DrawPercentValue(s, 100, 100, 5, 0); }, "5%", "0"},
      {"sum of three", [](auto& s) { DrawSumOfThree(s, 10, 100, 1, 2, 3); }, "6(1:2:3)", "1000"},
      {"brief FORCE with hit", [](auto& s) { DrawForceBrief(s, 10, 100, &unit, 1, 0); }, "321(100:120:101)85%",
       "11100000000000"},
      {"FORCE line with bonuses", [](auto& s) { DrawForceLine(s, 10, 100, &unit); }, "321(90+10:100+20:95+6)",
       "000002200022002"},
      {"hit of the weapon and the rest", [](auto& s) { DrawHitPercent(s, 10, 100, &unit); }, "70+15%", "0022"},
      {"FORCE with gains", [](auto& s) { DrawForceLineWithGains(s, 10, 100, &unit, 1, 2, 3); },
       "321+6(100+1:120+2:101+3)", "1112000200020002"},
  };
  for (const TextCase& c : cases) {
    // Cleared for each case so only that case's pixels are read back.
    screen.Fill(widget_test::kBackground);
    c.draw(g_screen);
    EXPECT_EQ(Line(100), c.text) << c.what;
    EXPECT_EQ(widget_test::ReadVariants(g_screen, 100), c.variants) << c.what;
  }
}

TEST_F(TextWidgetsTest, WidgetsAnswerTheEndOfWhatTheyDrew) {
  const i32 end = DrawSumOfThree(g_screen, 10, 100, 1, 2, 3);
  // Digits advance 8 pixels, the test font's symbols 8: "6(1:2:3)" is 4 digits and 4 symbols.
  EXPECT_EQ(end, 10 + 8 * 8);
  // With no unit nothing is drawn and the start x comes back unchanged.
  EXPECT_EQ(DrawForceBrief(g_screen, 10, 100, nullptr, 1, 1), 10);
}

TEST_F(TextWidgetsTest, KnockedOutMarks) {
  widget_test::LoadSceneMarkers();
  // In style 2 only the small mark is drawn, two pixels left of and one above the given point; in
  // style 1 the larger mark follows the text, six pixels past its returned end.
  DrawHpPercent(g_screen, 50, 100, 0, 2);
  EXPECT_EQ(Pixel(48, 99), kDownMarkSmallFrame);
  const i32 end = DrawHpPercent(g_screen, 50, 200, 0, 1);
  EXPECT_EQ(Pixel(end + 6, 199), kDownMarkFrame);
  screen.Fill(widget_test::kBackground);
  // With 200 as full HP, 6 reads 3%, while the table above shows 1 still reading 1% rather than
  // 0%.
  DrawHpPercent(g_screen, 50, 300, 6, 1);
  EXPECT_EQ(Line(300), "3%");
}

TEST_F(TextWidgetsTest, SkillAndEffectIconsFollowTheirNames) {
  widget_test::LoadSceneMarkers();
  // The returned x is where the icon goes, and the icon's frame is the base frame plus the skill
  // or effect number.
  const i32 iconX = DrawSkillName(g_screen, 10, 100, 4, 1);
  EXPECT_EQ(Pixel(iconX, 99), kSkillIconFrame + 4);
  const WeaponRecord w = Weapon("", 9, 0);
  const i32 effectX = DrawEffectWithIcon(g_screen, 10, 200, &w, 0, 1);
  EXPECT_EQ(Pixel(effectX, 200), kEffectIconFrame + 9);
  EXPECT_EQ(Line(200, 0, effectX - 1), "Enemyposition:");
}

TEST_F(TextWidgetsTest, WeaponClassIconsFollowTheKind) {
  widget_test::LoadSceneMarkers();
  // Kind 0 (swords) may be used by classes 0, 1 and 2 in the table; check each place against it.
  for (int kind = 0; kind < 11; ++kind) {
    screen.Fill(widget_test::kBackground);
    DrawWeaponClassIcons(g_screen, 100, 100, kind);
    // The four classes' icons sit in a two-by-two grid, 12 pixels apart across and 10 down, in
    // class order.
    const int places[4][2] = {{100, 100}, {112, 100}, {100, 110}, {112, 110}};
    for (int c = 0; c < 4; ++c) {
      // Each place must show its icon exactly when the table allows the pair, so the check follows
      // the table rather than fixed answers.
      const bool usable = CanClassUseWeaponKind(c, kind) != 0;
      EXPECT_EQ(Pixel(places[c][0], places[c][1]) == kClassSmallIconFrame + c, usable) << kind << " " << c;
    }
  }
}

TEST_F(TextWidgetsTest, CrestZeroShowsDashesAndACrestItsPictures) {
  widget_test::LoadSceneMarkers();
  DrawCrest(g_screen, 250, 100, 0, 1);
  EXPECT_EQ(Line(100, 240, 300), "--");
  DrawCrest(g_screen, 250, 200, 3, 1);
  // A nonzero crest draws its icon at the given x and its name picture 25 pixels to the right,
  // both offset by the crest number.
  EXPECT_EQ(Pixel(250, 200), kCrestIconFrame + 3);
  EXPECT_EQ(Pixel(275, 200), kCrestNameFrame + 3);
}

TEST_F(TextWidgetsTest, WeaponLineShowsNameAttackHitAndEffect) {
  const WeaponRecord w = Weapon("\x83\x4E\x83\x8A", 6, 4, 42, 90);  // クリ
  DrawWeaponLine(g_screen, 248, 100, &w);
  EXPECT_EQ(Line(100), std::string("\x83\x4E\x83\x8A") + "42:90%:Speed+4");
  screen.Fill(widget_test::kBackground);
  // A zeroed record with no name draws nothing at all, not even the separators.
  const WeaponRecord noName{};
  DrawWeaponLine(g_screen, 248, 100, &noName);
  EXPECT_EQ(Line(100), "");
}

}  // namespace
