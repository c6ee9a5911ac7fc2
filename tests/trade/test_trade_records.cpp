// The checks on received records, field by field.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <initializer_list>

#include "game/trade/trade_record_checks.h"

namespace {

// A unit the mercenary check accepts, as the "good" row of the mercenary table shows. Fields not
// set here, the embedded weapon included, stay zero from the value initialization. So a weapon
// with an empty name counts as accepted inside a unit.
UnitRecord GoodUnit() {
  UnitRecord u{};
  std::strcpy(u.name, "DELTA");
  u.unitClass = 1;
  u.portrait = 3;
  u.spriteSet = 4;
  u.hp = 200;
  u.baseAttack = 40;
  u.uniqueId = 100;
  return u;
}

// A weapon the weapon check accepts. Name and stamp are short terminated strings, and the id of
// 100 lies well inside the 0 to 32767 range the boundary rows probe.
WeaponRecord GoodWeapon() {
  WeaponRecord w{};
  std::strcpy(w.name, "Blade");
  w.kind = 1;
  std::strcpy(w.stamp, "peer");
  w.uniqueId = 100;
  return w;
}

// One changed field of a good record and whether the record still passes.
template <typename Record>
struct FieldRow {
  // Row label, streamed into the failure message so a failing case names itself.
  const char* what;
  // Applied to a fresh copy of the good record; changes one field, or a few that must move
  // together.
  std::function<void(Record&)> change;
  // The result the check must give after the change.
  bool valid;
};

// Runs each row against its own copy of the good record, so changes never accumulate across rows.
// It compares the given check's verdict with the row's expectation and labels any mismatch with
// the row's text.
template <typename Record>
void ExpectEachRow(const Record& good, std::initializer_list<FieldRow<Record>> rows, bool (*isValid)(const Record&)) {
  for (const FieldRow<Record>& row : rows) {
    // Copied per row: otherwise a failing row's change would leak into every later row.
    Record record = good;
    row.change(record);
    EXPECT_EQ(isValid(record), row.valid) << row.what;
  }
}

}  // namespace

// Most numeric rows come in pairs on either side of a limit: kind 10 passes and 11 fails, effect
// 23 and 24 likewise, and id 32767 and 32768. Filling the whole name buffer removes the terminator
// and fails, while one byte less leaves it and passes. The bytes at +52 and +55 must stay zero.
TEST(TradeRecords, EachOutOfRangeFieldRefusesTheWeapon) {
  ExpectEachRow<WeaponRecord>(GoodWeapon(), {
      {"good", [](WeaponRecord&) {}, true},
      {"empty name", [](WeaponRecord& w) { w.name[0] = 0; }, false},
      {"unterminated name", [](WeaponRecord& w) { std::memset(w.name, 'A', sizeof w.name); }, false},
      {"name of 20 bytes", [](WeaponRecord& w) { std::memset(w.name, 'A', sizeof w.name - 1); }, true},
      {"kind 10", [](WeaponRecord& w) { w.kind = 10; }, true},
      {"kind 11", [](WeaponRecord& w) { w.kind = 11; }, false},
      {"effect 23", [](WeaponRecord& w) { w.effect = 23; }, true},
      {"effect 24", [](WeaponRecord& w) { w.effect = 24; }, false},
      {"unterminated stamp", [](WeaponRecord& w) { std::memset(w.stamp, 'S', sizeof w.stamp); }, false},
      // Name and stamp follow the mercenary's name rule: whole code page 932 characters, no control
      // bytes (a leading digit or blank is allowed: weapon lines start with their number).
      {"Japanese name", [](WeaponRecord& w) { std::strcpy(w.name, "\x8C\x95\x83\x41"); }, true},
      {"digit first", [](WeaponRecord& w) { std::strcpy(w.name, "7 Blade"); }, true},
      {"control byte in the name", [](WeaponRecord& w) { std::strcpy(w.name, "Bl\x01" "ade"); }, false},
      {"escape sequence in the name", [](WeaponRecord& w) { std::strcpy(w.name, "\x1b[31mRed"); }, false},
      {"DEL in the name", [](WeaponRecord& w) { std::strcpy(w.name, "Blade\x7f"); }, false},
      {"half character ending the name", [](WeaponRecord& w) { std::strcpy(w.name, "Blade\x82"); }, false},
      {"bad trail byte in the name", [](WeaponRecord& w) { std::strcpy(w.name, "\x82\x1b" "A"); }, false},
      {"byte 0x80 in the name", [](WeaponRecord& w) { std::strcpy(w.name, "A\x80"); }, false},
      {"empty stamp", [](WeaponRecord& w) { w.stamp[0] = 0; }, true},
      {"Japanese stamp", [](WeaponRecord& w) { std::strcpy(w.stamp, "\x83\x7A\x83\x58\x83\x67"); }, true},
      {"line break in the stamp", [](WeaponRecord& w) { std::strcpy(w.stamp, "peer\r\n"); }, false},
      {"escape sequence in the stamp", [](WeaponRecord& w) { std::strcpy(w.stamp, "\x1b]0;x\x07"); }, false},
      {"half character ending the stamp", [](WeaponRecord& w) { std::strcpy(w.stamp, "peer\xe0"); }, false},
      {"id 32767", [](WeaponRecord& w) { w.uniqueId = 32767; }, true},
      {"id 32768", [](WeaponRecord& w) { w.uniqueId = 32768; }, false},
      {"byte +52", [](WeaponRecord& w) { w.dropTemplate = 1; }, false},
      {"byte +55", [](WeaponRecord& w) { w.reserved53[2] = 1; }, false},
  }, IsValidTradedWeapon);
}

// The mercenary name is stricter than the weapon name: a leading digit, blank or full-width blank
// fails here. Class 0 and 4 fail where the good unit's 1 passes. Portrait and sprite set are
// checked together: moving only the sprite set from 4 to 5 fails. Skills pass at -27 but fail at
// -28 and 28. The embedded weapon goes through the weapon rules once it has a name.
TEST(TradeRecords, EachOutOfRangeFieldRefusesTheMercenary) {
  ExpectEachRow<UnitRecord>(GoodUnit(), {
      {"good", [](UnitRecord&) {}, true},
      {"Japanese name", [](UnitRecord& u) { std::strcpy(u.name, "\x83\x41\x83\x43"); }, true},
      {"empty name", [](UnitRecord& u) { u.name[0] = 0; }, false},
      {"unterminated name", [](UnitRecord& u) { std::memset(u.name, 'A', sizeof u.name); }, false},
      {"digit first", [](UnitRecord& u) { u.name[0] = '7'; }, false},
      {"blank first", [](UnitRecord& u) { u.name[0] = ' '; }, false},
      {"full-width blank first", [](UnitRecord& u) { std::strcpy(u.name, "\x81\x40X"); }, false},
      {"control byte", [](UnitRecord& u) { u.name[2] = '\n'; }, false},
      {"half character", [](UnitRecord& u) { std::strcpy(u.name, "AB\x82"); }, false},
      {"class 0", [](UnitRecord& u) { u.unitClass = 0; }, false},
      {"class 4", [](UnitRecord& u) { u.unitClass = 4; }, false},
      {"personality 4", [](UnitRecord& u) { u.personality = 4; }, false},
      {"portrait 8", [](UnitRecord& u) { u.portrait = 8; u.spriteSet = 9; }, false},
      {"sprite set apart", [](UnitRecord& u) { u.spriteSet = 5; }, false},
      {"state 10", [](UnitRecord& u) { u.state = 10; }, false},
      {"HP 201", [](UnitRecord& u) { u.hp = 201; }, false},
      {"attack 501", [](UnitRecord& u) { u.baseAttack = 501; }, false},
      {"speed 500", [](UnitRecord& u) { u.baseSpeed = 500; }, true},
      {"crest 15", [](UnitRecord& u) { u.crest = 15; }, false},
      {"attack type 4", [](UnitRecord& u) { u.attackType = 4; }, false},
      {"skill 28", [](UnitRecord& u) { u.skill1 = 28; }, false},
      {"skill -27", [](UnitRecord& u) { u.skill2 = -27; }, true},
      {"skill -28", [](UnitRecord& u) { u.skill2 = -28; }, false},
      {"experience 100", [](UnitRecord& u) { u.exp = 100; }, false},
      {"unterminated stamp", [](UnitRecord& u) { std::memset(u.stamp, 'S', sizeof u.stamp); }, false},
      {"id 32768", [](UnitRecord& u) { u.uniqueId = 32768; }, false},
      {"bad weapon", [](UnitRecord& u) { std::strcpy(u.weapon.name, "W"); u.weapon.kind = 11; }, false},
      {"good weapon", [](UnitRecord& u) { std::strcpy(u.weapon.name, "W"); u.weapon.effect = 23; }, true},
      {"weapon name with a control byte", [](UnitRecord& u) { std::strcpy(u.weapon.name, "W\x1b"); }, false},
      {"weapon bytes +52", [](UnitRecord& u) { std::strcpy(u.weapon.name, "W"); u.weapon.dropTemplate = 1; }, false},
  }, IsValidTradedUnit);
}

// Fields of a battle and team are cleared on receipt, while the lifetime kill count is kept.
TEST(TradeRecords, AReceivedMercenaryComesWithoutItsBattleAndTeam) {
  UnitRecord u = GoodUnit();
  u.team = 3;
  u.slotBits = 6;
  u.x = 40;
  u.shotKind = 2;
  u.battleKills = 9;
  u.kills = 12;
  ResetTradedUnit(&u);
  // -1 rather than 0 marks the unit as belonging to no team.
  EXPECT_EQ(u.team, -1);
  EXPECT_EQ(u.slotBits, 0);
  EXPECT_EQ(u.x, 0);
  EXPECT_EQ(u.shotKind, 0);
  EXPECT_EQ(u.battleKills, 0);
  EXPECT_EQ(u.kills, 12u);  // its record stays
}
