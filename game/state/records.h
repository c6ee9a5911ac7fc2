// The company's records: units, weapons, hire offers, teams and the progress block, and the global
// tables that hold them for the life of the process. The layouts are a file and wire format (saved
// whole, sent whole in trade messages): little-endian, with their reserved bytes.
#pragma once

#include <cstddef>

#include "engine/types.h"

// Table sizes and the places of the unit table.
constexpr int kUnitCount = 278;       // slot 0 is never a unit
// Unit 1 is the hero; CreateHero always builds it here.
constexpr int kHeroUnit = 1;
// Hired units take places 2..37, right after the hero.
constexpr int kFirstHiredUnit = 2;
constexpr int kLastPlayerUnit = 37;   // scans of the player's units cover 1..37
// Places 38..277 hold units beyond the player's, 240 of them with kUnitCount 278.
constexpr int kFirstSpawnedUnit = 38;
constexpr int kMaxHired = 35;         // hiring and trading refuse beyond this many
constexpr int kRecruitCount = 12;
constexpr int kShopWeaponCount = 12;
constexpr int kArmouryPlaces = 48;
constexpr int kArmouryKeep = 36;      // buying, transfers and trades refuse beyond this many
// Matches GameProgress::lootBag, whose 10 weapons fill bytes 24..583.
constexpr int kLootBagSize = 10;
constexpr int kTeamCount = 16;
// Matches the 16 places of TeamRecord::members.
constexpr int kTeamMembers = 16;
constexpr int kPlayerTeamMembers = 12;

// Upper bounds of gold, turn and force, matching the ranges in GameProgress and fitting the 16-bit
// force fields.
constexpr int kMaxGold = 99999;
constexpr int kMaxTurn = 9999;
constexpr int kMaxForce = 9999;
// Full health: RecoverAllMercenaries and ClearMercenaryStatus set HP to this, the top of
// UnitRecord::hp's 0..200 range.
constexpr int kMaxHp = 200;

// UnitRecord +1
enum UnitState : u8 {
  UNIT_GOOD = 0,
  UNIT_DOWN = 1,
  UNIT_POISON = 2,
  UNIT_FREEZE = 3,
  UNIT_BLIND = 4,
  // PrepareListEntry scales these three force-up states by 30, 50 and 60 when drawing lists B and
  // C.
  UNIT_FORCEUP_OPENING = 5,
  UNIT_FORCEUP_LOWHP = 6,
  UNIT_FORCEUP_REVENGE = 7,
  UNIT_SLEEP = 8,
  UNIT_ESCAPED = 9,
};

// UnitRecord +12: direction = action & 7.
enum UnitAction : u8 {
  // The low three bits hold the direction and the rest the action: a step in direction 3 is 8 + 3
  // = 11, and action & ~7 gives the action back.
  ACTION_FACE = 0,
  ACTION_STEP = 8,
  ACTION_ATTACK = 16,
};

// UnitRecord +28
enum UnitClass : u8 {
  // Hire offers carry classes 0..3; CreateHero always makes a knight, and the party page writes --
  // for a knight's personality.
  CLASS_KNIGHT = 0,
  CLASS_WARRIOR = 1,
  CLASS_VALKYRIE = 2,
  CLASS_SHOOTER = 3,
  CLASS_MONSTER = 4,
};

// UnitRecord +64
enum AttackType : u8 {
  // Melee is 0, so a zeroed record attacks in melee.
  ATTACK_MELEE = 0,
  ATTACK_BOW = 1,
  ATTACK_SOLID_FLAME = 2,
  ATTACK_LIGHTNING_BOMB = 3,
};

// TeamRecord +0: below 100 the team is led by the player.
enum TeamMode : u8 {
  TEAM_AI = 100,
  TEAM_RESERVE = 101,
};

// GameProgress +616
enum ProgressFlag : u32 {
  PF_HERO_CREATED = 0x01,
  PF_ORB_WEAPON_FOUND = 0x02,
  PF_GAME_CLEARED = 0x08,
  PF_ALL_DUNGEONS_CLEARED = 0x10,
};

// A weapon, held in the armoury, the shop, the loot bag or a unit's weapon field; 56 bytes with
// its three reserved bytes.
struct WeaponRecord {
  // Read it through bounded views such as FieldText, which do not rely on a terminator.
  char name[21];       // +0  empty = no weapon
  u8 kind;             // +21 0..10
  u8 attack;           // +22
  u8 hit;              // +23 hit percentage
  u8 effect;           // +24 magic effect 0..23
  // Signed; the party page shows it after the effect name only when above 0.
  i8 power;            // +25 power of the magic effect
  u16 price;           // +26
  char stamp[20];      // +28
  u32 uniqueId;        // +48 0..32767
  u8 dropTemplate;     // +52 a monster's weapon: the template it drops
  u8 reserved53[3];    // +53
};

// A unit of any side, 180 bytes, holding battle-time position and animation fields together with
// its lasting stats, equipped weapon and counters.
struct UnitRecord {
  // Five bits give a member slot 0..31, enough for the 16 places of a team.
  u8 slotBits;         // +0  bits 1..5: member slot in the team
  u8 state;            // +1  UnitState
  // Signed so -1 can mark a unit in no team; ClearMercenaryStatus heals only those.
  i8 team;             // +2  0..15, -1 = in no team
  i8 formX;            // +3  -3..3
  i8 formY;            // +4  -3..3
  u8 reserved5;        // +5
  i16 x;               // +6  map cell
  i16 y;               // +8
  i8 height;           // +10
  u8 lift;             // +11 screen lift of the current step
  u8 action;           // +12 UnitAction + direction
  u8 frame;            // +13 0..7
  u8 stunTimer;        // +14
  u8 attackRecovery;   // +15
  u8 hpBarTimer;       // +16
  u8 shotKind;         // +17 0 = no shot
  u8 shotRange;        // +18
  u8 shotStep;         // +19
  i16 shotX;           // +20
  i16 shotY;           // +22
  u8 effectId;         // +24
  u8 effectFrame;      // +25
  u8 trapLabel;        // +26
  u8 trapTimer;        // +27
  u8 unitClass;        // +28 UnitClass
  u8 personality;      // +29
  u8 portrait;         // +30
  u8 spriteSet;        // +31
  u8 statusTimer;      // +32
  // 19 bytes, more than the 13 of a hire offer's name.
  char name[19];       // +33 first byte 0 = slot free
  u8 hp;               // +52 0..200
  u8 reserved53;       // +53
  u16 force;           // +54
  // Base stats, before weapon and skills; the experience formulas and SkillStrength work from
  // these.
  u16 baseAttack;      // +56
  u16 baseDefence;     // +58
  u16 baseSpeed;       // +60
  u8 crest;            // +62 0..14
  i8 arrowAvoid;       // +63
  u8 attackType;       // +64 AttackType
  i8 skill1;           // +65 negative = dormant
  i8 skill2;           // +66 negative = dormant
  // A new hero starts at 0 with exp 99.
  u8 level;            // +67 level - 1
  u8 exp;              // +68 0..99
  u8 reserved69;       // +69
  u16 battleExp;       // +70
  // The party page shows totalHit minus the weapon's hit as the hit bonus.
  u16 totalAttack;     // +72
  u16 totalHit;        // +74
  u16 totalDefence;    // +76
  u16 totalSpeed;      // +78
  u16 price;           // +80 hire price
  u16 reserved82;      // +82
  WeaponRecord weapon; // +84 equipped weapon
  // For classes other than knight, the party page shows personality only once this is above 0.
  u32 battles;         // +140
  u32 knockouts;       // +144
  u32 kills;           // +148
  u16 battleKills;     // +152
  // Receives g_stamp, whose 17 bytes fit in these 18.
  char stamp[18];      // +154
  u32 uniqueId;        // +172 the hero's is 0
  u32 reserved176;     // +176
};

// A hire offer, 30 bytes; CreateHero fills one from a hero template and passes it to
// CreateUnitFromRecruit.
struct RecruitRecord {
  char name[13];       // +0  empty = no offer
  u8 unitClass;        // +13 0..3
  u8 personality;      // +14 0..3
  u8 reserved15;       // +15
  u16 attack;          // +16
  u16 defence;         // +18
  u16 speed;           // +20
  u8 weaponTemplate;   // +22
  i8 arrowAvoid;       // +23
  u8 attackType;       // +24
  i8 skill1;           // +25
  i8 skill2;           // +26
  u8 reserved27;       // +27
  u16 price;           // +28
};

// A team of up to 16 units, 52 bytes; members hold places in g_units, which works because place 0
// is never a unit.
struct TeamRecord {
  u8 mode;             // +0  TeamMode
  u8 side;             // +1  0 player, 2 enemy
  u8 order;            // +2  standing order 0..2
  u8 reserved3;        // +3
  u16 members[16];     // +4  [0] is the leader; 0 = empty
  u32 force;           // +36
  u8 reserved40[12];   // +40
};

// The progress block of a save, 1640 bytes; ResetGameState zeroes it whole before setting slot,
// gold, turn, inUse and ranking place.
struct GameProgress {
  u8 inUse;                  // +0
  u8 slot;                   // +1
  // A new game starts at place 11.
  u8 rankingPlace;           // +2 0..11
  u8 reserved3;              // +3
  u16 turn;                  // +4 1..9999
  u8 phase;                  // +6 1..3
  u8 reserved7;              // +7
  u16 depthTotal;            // +8
  u16 reserved10;            // +10
  u32 totalForce;            // +12
  i32 gold;                  // +16 0..99999
  u32 reserved20;            // +20
  // Ten 56-byte weapons, bytes 24..583; g_lootBag names the same array.
  WeaponRecord lootBag[10];  // +24
  u8 lootCount;              // +584
  u8 areaState[4];           // +585
  // Non-zero halves every kill and hit experience award.
  u8 rankingBattle;          // +589
  u16 reserved590;           // +590
  u32 trades;                // +592
  u8 reserved596[10];        // +596
  // One bit per crest 0..14 fits in 16 bits.
  u16 crestRecipes;          // +606 bit c: crest c has been fused on
  // Whole seconds; UpdatePlayTime saturates it at 4294967295 instead of wrapping.
  u32 playSeconds;           // +608
  u32 reserved612;           // +612
  u32 flags;                 // +616 ProgressFlag
  u8 reserved620[36];        // +620
  i32 musicTrack;            // +656 -1 none
  u8 reserved660[980];       // +660
};

// These asserts pin every offset, so a field change that would shift the saved or traded layout
// fails to compile.
static_assert(sizeof(WeaponRecord) == 56);
static_assert(offsetof(WeaponRecord, name) == 0);
static_assert(offsetof(WeaponRecord, kind) == 21);
static_assert(offsetof(WeaponRecord, attack) == 22);
static_assert(offsetof(WeaponRecord, hit) == 23);
static_assert(offsetof(WeaponRecord, effect) == 24);
static_assert(offsetof(WeaponRecord, power) == 25);
static_assert(offsetof(WeaponRecord, price) == 26);
static_assert(offsetof(WeaponRecord, stamp) == 28);
static_assert(offsetof(WeaponRecord, uniqueId) == 48);
static_assert(offsetof(WeaponRecord, dropTemplate) == 52);
static_assert(offsetof(WeaponRecord, reserved53) == 53);

// UnitRecord: the 56-byte weapon at 84 ends at 140, where battles begins; 176 + 4 = 180.
static_assert(sizeof(UnitRecord) == 180);
static_assert(offsetof(UnitRecord, slotBits) == 0);
static_assert(offsetof(UnitRecord, state) == 1);
static_assert(offsetof(UnitRecord, team) == 2);
static_assert(offsetof(UnitRecord, formX) == 3);
static_assert(offsetof(UnitRecord, formY) == 4);
static_assert(offsetof(UnitRecord, reserved5) == 5);
static_assert(offsetof(UnitRecord, x) == 6);
static_assert(offsetof(UnitRecord, y) == 8);
static_assert(offsetof(UnitRecord, height) == 10);
static_assert(offsetof(UnitRecord, lift) == 11);
static_assert(offsetof(UnitRecord, action) == 12);
static_assert(offsetof(UnitRecord, frame) == 13);
static_assert(offsetof(UnitRecord, stunTimer) == 14);
static_assert(offsetof(UnitRecord, attackRecovery) == 15);
static_assert(offsetof(UnitRecord, hpBarTimer) == 16);
static_assert(offsetof(UnitRecord, shotKind) == 17);
static_assert(offsetof(UnitRecord, shotRange) == 18);
static_assert(offsetof(UnitRecord, shotStep) == 19);
static_assert(offsetof(UnitRecord, shotX) == 20);
static_assert(offsetof(UnitRecord, shotY) == 22);
static_assert(offsetof(UnitRecord, effectId) == 24);
static_assert(offsetof(UnitRecord, effectFrame) == 25);
static_assert(offsetof(UnitRecord, trapLabel) == 26);
static_assert(offsetof(UnitRecord, trapTimer) == 27);
static_assert(offsetof(UnitRecord, unitClass) == 28);
static_assert(offsetof(UnitRecord, personality) == 29);
static_assert(offsetof(UnitRecord, portrait) == 30);
static_assert(offsetof(UnitRecord, spriteSet) == 31);
static_assert(offsetof(UnitRecord, statusTimer) == 32);
static_assert(offsetof(UnitRecord, name) == 33);
static_assert(offsetof(UnitRecord, hp) == 52);
static_assert(offsetof(UnitRecord, reserved53) == 53);
static_assert(offsetof(UnitRecord, force) == 54);
static_assert(offsetof(UnitRecord, baseAttack) == 56);
static_assert(offsetof(UnitRecord, baseDefence) == 58);
static_assert(offsetof(UnitRecord, baseSpeed) == 60);
static_assert(offsetof(UnitRecord, crest) == 62);
static_assert(offsetof(UnitRecord, arrowAvoid) == 63);
static_assert(offsetof(UnitRecord, attackType) == 64);
static_assert(offsetof(UnitRecord, skill1) == 65);
static_assert(offsetof(UnitRecord, skill2) == 66);
static_assert(offsetof(UnitRecord, level) == 67);
static_assert(offsetof(UnitRecord, exp) == 68);
static_assert(offsetof(UnitRecord, reserved69) == 69);
static_assert(offsetof(UnitRecord, battleExp) == 70);
static_assert(offsetof(UnitRecord, totalAttack) == 72);
static_assert(offsetof(UnitRecord, totalHit) == 74);
static_assert(offsetof(UnitRecord, totalDefence) == 76);
static_assert(offsetof(UnitRecord, totalSpeed) == 78);
static_assert(offsetof(UnitRecord, price) == 80);
static_assert(offsetof(UnitRecord, reserved82) == 82);
static_assert(offsetof(UnitRecord, weapon) == 84);
static_assert(offsetof(UnitRecord, battles) == 140);
static_assert(offsetof(UnitRecord, knockouts) == 144);
static_assert(offsetof(UnitRecord, kills) == 148);
static_assert(offsetof(UnitRecord, battleKills) == 152);
static_assert(offsetof(UnitRecord, stamp) == 154);
static_assert(offsetof(UnitRecord, uniqueId) == 172);
static_assert(offsetof(UnitRecord, reserved176) == 176);

static_assert(sizeof(RecruitRecord) == 30);
static_assert(offsetof(RecruitRecord, name) == 0);
static_assert(offsetof(RecruitRecord, unitClass) == 13);
static_assert(offsetof(RecruitRecord, personality) == 14);
static_assert(offsetof(RecruitRecord, reserved15) == 15);
static_assert(offsetof(RecruitRecord, attack) == 16);
static_assert(offsetof(RecruitRecord, defence) == 18);
static_assert(offsetof(RecruitRecord, speed) == 20);
static_assert(offsetof(RecruitRecord, weaponTemplate) == 22);
static_assert(offsetof(RecruitRecord, arrowAvoid) == 23);
static_assert(offsetof(RecruitRecord, attackType) == 24);
static_assert(offsetof(RecruitRecord, skill1) == 25);
static_assert(offsetof(RecruitRecord, skill2) == 26);
static_assert(offsetof(RecruitRecord, reserved27) == 27);
static_assert(offsetof(RecruitRecord, price) == 28);

// TeamRecord: 16 two-byte members from 4 end at 36; the force and 12 reserved bytes bring it to
// 52.
static_assert(sizeof(TeamRecord) == 52);
static_assert(offsetof(TeamRecord, mode) == 0);
static_assert(offsetof(TeamRecord, side) == 1);
static_assert(offsetof(TeamRecord, order) == 2);
static_assert(offsetof(TeamRecord, reserved3) == 3);
static_assert(offsetof(TeamRecord, members) == 4);
static_assert(offsetof(TeamRecord, force) == 36);
static_assert(offsetof(TeamRecord, reserved40) == 40);

// GameProgress: the reserved tail from 660 runs 980 bytes to 1640.
static_assert(sizeof(GameProgress) == 1640);
static_assert(offsetof(GameProgress, inUse) == 0);
static_assert(offsetof(GameProgress, slot) == 1);
static_assert(offsetof(GameProgress, rankingPlace) == 2);
static_assert(offsetof(GameProgress, reserved3) == 3);
static_assert(offsetof(GameProgress, turn) == 4);
static_assert(offsetof(GameProgress, phase) == 6);
static_assert(offsetof(GameProgress, reserved7) == 7);
static_assert(offsetof(GameProgress, depthTotal) == 8);
static_assert(offsetof(GameProgress, reserved10) == 10);
static_assert(offsetof(GameProgress, totalForce) == 12);
static_assert(offsetof(GameProgress, gold) == 16);
static_assert(offsetof(GameProgress, reserved20) == 20);
static_assert(offsetof(GameProgress, lootBag) == 24);
static_assert(offsetof(GameProgress, lootCount) == 584);
static_assert(offsetof(GameProgress, areaState) == 585);
static_assert(offsetof(GameProgress, rankingBattle) == 589);
static_assert(offsetof(GameProgress, reserved590) == 590);
static_assert(offsetof(GameProgress, trades) == 592);
static_assert(offsetof(GameProgress, reserved596) == 596);
static_assert(offsetof(GameProgress, crestRecipes) == 606);
static_assert(offsetof(GameProgress, playSeconds) == 608);
static_assert(offsetof(GameProgress, reserved612) == 612);
static_assert(offsetof(GameProgress, flags) == 616);
static_assert(offsetof(GameProgress, reserved620) == 620);
static_assert(offsetof(GameProgress, musicTrack) == 656);
static_assert(offsetof(GameProgress, reserved660) == 660);

// The global tables, all zero at process start.
extern UnitRecord g_units[kUnitCount];
extern GameProgress g_progress;
extern WeaponRecord (&g_lootBag)[kLootBagSize];  // g_progress.lootBag; its count is g_progress.lootCount
extern RecruitRecord g_recruits[kRecruitCount];
// One byte; LoadOptions sets it from k_opt.sys or the default 3.
extern u8 g_options;
extern WeaponRecord g_shopWeapons[kShopWeaponCount];
extern TeamRecord g_teams[kTeamCount];
extern WeaponRecord g_armoury[kArmouryPlaces];
// Index into g_teams of the player's team; ResetGameState sets it to 0 and CreateHero adds unit 1
// to it.
extern i8 g_playerTeam;
extern char g_stamp[17];         // copied into the stamp of every unit and weapon made; never shown
extern u32 g_playTimeAnchor;     // clock value the next play-time update counts from; 0 = not started
