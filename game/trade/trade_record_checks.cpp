/*
 * Validates what a trade partner sends. IsTradeText walks a terminated string as whole code page
 * 932 characters. The unit name rule adds limits on the first character. The weapon and unit
 * checks require fields terminated within their arrays, values in range and zero reserved bytes; a
 * unit's weapon is checked only when it has a name. ResetTradedUnit clears a received unit's
 * battle-time fields and team after it passes.
 */
#include "game/trade/trade_record_checks.h"

#include <cstring>

#include "engine/strings.h"
#include "game/state/game_tables.h"

namespace {

constexpr u32 kMaxUniqueId = 32767;
constexpr u16 kMaxBaseStat = 500;

template <std::size_t N>
bool Terminated(const char (&field)[N]) {
  // A zero byte anywhere in the whole array keeps every later string read inside the field.
  return std::memchr(field, 0, N) != nullptr;
}

}  // namespace

bool IsTradeText(const char* text) {
  const auto* bytes = reinterpret_cast<const u8*>(text);
  for (std::size_t i = 0; bytes[i] != 0; ++i) {
    const u8 b = bytes[i];
    // Control bytes and DEL are refused, whether single or lead.
    if (b < 0x20 || b == 0x7F) return false;
    if (!IsLeadByte(b)) {
      // A single byte that is not a lead byte: 0x80, 0xA0 and 0xFD..0xFF are refused.
      if (b == 0x80 || b == 0xA0 || b >= 0xFD) return false;
      continue;
    }
    // A lead byte just before the terminator reads the terminator as its trail. 0 is below 0x40,
    // so "\x81" alone is refused and the walk never passes the end.
    const u8 trail = bytes[i + 1];
    if (trail < 0x40 || trail == 0x7F || trail > 0xFC) return false;
    ++i;
  }
  return true;
}

namespace {

// The name rule, and the first character neither a digit nor a blank (list lines that start with a
// digit are weapons).
bool IsValidUnitName(const char* name) {
  const auto* bytes = reinterpret_cast<const u8*>(name);
  // The text is refused if it is empty or begins with an ASCII digit or a space.
  if (bytes[0] == 0 || (bytes[0] >= '0' && bytes[0] <= '9') || bytes[0] == ' ') return false;
  // 0x81 0x40 is the two-byte full-width blank. It passes IsTradeText, so it is refused here.
  if (bytes[0] == 0x81 && bytes[1] == 0x40) return false;  // the full-width blank
  return IsTradeText(name);
}

}  // namespace

bool IsValidTradedWeapon(const WeaponRecord& weapon) {
  return weapon.name[0] != 0 && Terminated(weapon.name) && IsTradeText(weapon.name) && weapon.kind <= 10 &&
         weapon.effect < kMagicEffectCount && Terminated(weapon.stamp) && IsTradeText(weapon.stamp) &&
         weapon.uniqueId <= kMaxUniqueId && weapon.dropTemplate == 0 &&
         weapon.reserved53[0] == 0 && weapon.reserved53[1] == 0 && weapon.reserved53[2] == 0;
}

bool IsValidTradedUnit(const UnitRecord& unit) {
  if (!Terminated(unit.name) || !IsValidUnitName(unit.name)) return false;
  if (unit.unitClass < 1 || unit.unitClass > 3 || unit.personality > 3) return false;
  if (unit.portrait < 2 || unit.portrait > 7 || unit.spriteSet != unit.portrait + 1) return false;
  if (unit.state > UNIT_ESCAPED || unit.hp > kMaxHp) return false;
  if (unit.baseAttack > kMaxBaseStat || unit.baseDefence > kMaxBaseStat || unit.baseSpeed > kMaxBaseStat) return false;
  if (unit.crest >= kCrestCount || unit.attackType > ATTACK_LIGHTNING_BOMB) return false;
  const int lastSkill = kSkillCount - 1;
  if (unit.skill1 < -lastSkill || unit.skill1 > lastSkill || unit.skill2 < -lastSkill || unit.skill2 > lastSkill) {
    return false;
  }
  if (unit.exp > 99 || !Terminated(unit.stamp) || unit.uniqueId > kMaxUniqueId) return false;
  // A unit whose weapon name is empty passes without any further weapon check. ResetTradedUnit
  // then replaces that weapon with an empty record.
  if (unit.weapon.name[0] == 0) return true;
  return IsValidTradedWeapon(unit.weapon);
}

void ResetTradedUnit(UnitRecord* unit) {
  unit->slotBits = 0;
  unit->team = -1;
  unit->formX = 0;
  unit->formY = 0;
  unit->reserved5 = 0;
  unit->x = 0;
  unit->y = 0;
  unit->height = 0;
  unit->lift = 0;
  unit->action = 0;
  unit->frame = 0;
  unit->stunTimer = 0;
  unit->attackRecovery = 0;
  unit->hpBarTimer = 0;
  unit->shotKind = 0;
  unit->shotRange = 0;
  unit->shotStep = 0;
  unit->shotX = 0;
  unit->shotY = 0;
  unit->effectId = 0;
  unit->effectFrame = 0;
  unit->trapLabel = 0;
  unit->trapTimer = 0;
  unit->statusTimer = 0;
  unit->battleExp = 0;
  unit->battleKills = 0;
  unit->reserved176 = 0;
  // Clears any other bytes left in an unnamed weapon, so only a checked weapon travels with the
  // unit.
  if (unit->weapon.name[0] == 0) unit->weapon = WeaponRecord{};
}
