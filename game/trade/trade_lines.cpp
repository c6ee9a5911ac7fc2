/*
 * Turns weapon and unit records into the trade dialog's list lines and details texts, and into the
 * summary shown after a trade. Name fields are read only up to their array size through Field.
 * Effect, skill and crest numbers out of range fall back to fixed texts or to the last crest name.
 * The one-line list formats go through Printf's 512-byte buffer.
 */
#include "game/trade/trade_lines.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "engine/strings.h"
#include "game/state/game_tables.h"
#include "game/state/unit_slots.h"

namespace {

#if KESTREL_GAME != 1
constexpr int kEffectShownWithoutPower = 15;
#endif

// The length stops at the capacity, so a name that fills its array with no terminator is still
// read only within it.
std::string Field(const char* field, std::size_t capacity) { return std::string(field, BoundedLength(field, capacity)); }

std::string EffectName(int effect) {
  // An effect outside the table shows the last crest name, cut to 9 bytes; CrestName uses the same
  // last entry as its fallback.
  if (effect < 0 || effect >= kMagicEffectCount) return Field(g_crestNames[kCrestNameCount - 1], 9);
  return Field(g_magicEffects[effect].name, sizeof g_magicEffects[effect].name);
}

// "無し" without an effect, "name power" when the power is not 0, else the name alone.
std::string MagicText(const WeaponRecord& weapon) {
  if (weapon.effect == 0) return Cp932("無し");
  if (weapon.power != 0) return EffectName(weapon.effect) + " " + std::to_string(weapon.power);
  return EffectName(weapon.effect);
}

std::string SkillName(int skill) {
  if (skill == 0) return Cp932("無し");
  // Zero is tested before the range, so 0 shows "無し" while negative or too large numbers show
  // "？？？".
  if (skill < 0 || skill >= kSkillCount) return Cp932("？？？");
  return Field(g_skills[skill].name, sizeof g_skills[skill].name);
}

std::string CrestName(int crest) {
  if (crest < 0 || crest >= kCrestNameCount) crest = kCrestNameCount - 1;
  return Field(g_crestNames[crest], sizeof g_crestNames[crest]);
}

// snprintf into a string; the format holds only ASCII and %-fields, the texts come as arguments.
template <typename... Args>
std::string Printf(const char* format, Args... args) {
  char buffer[512];
  const int n = std::snprintf(buffer, sizeof buffer, format, args...);
  // snprintf answers the length it wanted to write. A negative answer gives an empty string, and a
  // longer one is cut to the 511 bytes the buffer holds; for example n = 600 keeps 511.
  return std::string(buffer, n < 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(n), sizeof buffer - 1));
}

}  // namespace

std::string FormatWeaponLine(int listNumber, const WeaponRecord& weapon) {
  const std::string name = Field(weapon.name, sizeof weapon.name);
  std::string line = Printf("%02d: %s: %d, %d%%", listNumber, name.c_str(), weapon.attack, weapon.hit);
  // A weapon without an effect ends after its hit rate, for example "03: name: 12, 80%".
  if (weapon.effect == 0) return line;
  line.append(" ").append(EffectName(weapon.effect));
#if KESTREL_GAME == 1
  const bool showPower = weapon.power != 0;  // game I shows every non-zero power
#else
  // In the other games, effect 15 shows only its name, whatever its power.
  const bool showPower = weapon.power != 0 && weapon.effect != kEffectShownWithoutPower;
#endif
  // The power is appended straight after the effect name, with no space between them.
  if (showPower) line.append(std::to_string(weapon.power));
  return line;
}

std::string FormatMercenaryLine(const UnitRecord& unit) {
  const std::string name = Field(unit.name, sizeof unit.name);
  return Printf("%s : %d ( %d, %d, %d )", name.c_str(), unit.force, unit.totalAttack, unit.totalDefence, unit.totalSpeed);
}

std::string FormatWeaponDetails(const WeaponRecord& weapon) {
  if (!IsNamed(weapon)) return std::string();
  return Cp932(" 武器 ： ") + Field(weapon.name, sizeof weapon.name) + "\r\n" + Cp932(" 威力 ： ") +
         std::to_string(weapon.attack) + Cp932("   命中率 ： ") + std::to_string(weapon.hit) +
         Cp932(" %   武器魔法 ： ") + MagicText(weapon) + "\r\n" + Cp932(" 売値 ： ") + std::to_string(weapon.price / 2);
}

std::string FormatWeaponOneLine(const WeaponRecord& weapon) {
  if (!IsNamed(weapon)) return std::string();
  return Cp932(" 武器 ： ") + Field(weapon.name, sizeof weapon.name) + Cp932("　　威力 ： ") +
         std::to_string(weapon.attack) + Cp932("   命中率 ： ") + std::to_string(weapon.hit) +
         Cp932(" %   武器魔法 ： ") + MagicText(weapon);
}

std::string FormatMercenaryDetails(const UnitRecord& unit) {
  // FORCE here is the sum of the base values, while the list line shows the unit's force and
  // totals.
  const int sum = unit.baseAttack + unit.baseDefence + unit.baseSpeed;
  std::string text = Cp932(" 傭兵 [ ") + Field(unit.name, sizeof unit.name) + " ]\r\n" + Cp932(" FORCE  ") +
                     std::to_string(sum) + Cp932(" （ ") + std::to_string(unit.baseAttack) + " : " +
                     std::to_string(unit.baseDefence) + " : " + std::to_string(unit.baseSpeed) +
                     Cp932(" ） ※武器や特技の効果を含めていません") + "\r\n" + Cp932(" 紋章 ： ") + CrestName(unit.crest) +
                     Cp932("　　　特技Ⅰ ： ") + SkillName(unit.skill1) + Cp932("　　　特技Ⅱ ： ") +
                     SkillName(unit.skill2) + "\r\n";
  return text + FormatWeaponOneLine(unit.weapon);
}

std::string FormatTradeDone(const TradeArrivals& arrivals) {
  std::string text = Cp932("トレードを行いました。");
  // Each renamed pair is shown as first → second, and pairs are joined by "、"; the refused names
  // below are joined the same way.
  if (!arrivals.renamed.empty()) {
    text += "\r\n" + Cp932("同じ名前の傭兵がいる為、名前を変えました： ");
    for (std::size_t i = 0; i < arrivals.renamed.size(); ++i) {
      if (i > 0) text += Cp932("、");
      text += arrivals.renamed[i].first + Cp932(" → ") + arrivals.renamed[i].second;
    }
  }
  if (!arrivals.refused.empty()) {
    text += "\r\n" + Cp932("置く場所が無い為、受け取れませんでした： ");
    for (std::size_t i = 0; i < arrivals.refused.size(); ++i) {
      if (i > 0) text += Cp932("、");
      text += arrivals.refused[i];
    }
  }
  return text;
}
