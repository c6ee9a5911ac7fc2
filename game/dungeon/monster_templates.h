// The monsters of the dungeons and the rivals' troops: one record type for both tables. Row 0 of each
// is empty and means none.
#pragma once

#include <cstddef>

#include "engine/types.h"

#if KESTREL_GAME == 1
constexpr int kMonsterTemplateCount = 44;  // ids 0..43
#else
constexpr int kMonsterTemplateCount = 48;  // ids 0..47
#endif
constexpr int kTroopTemplateCount = 13;    // ids 0..12

struct MonsterTemplate {
  char name[19];         // code page 932
  u8 leaderTactic;       // personality when leading its group; bit 7 = sluggish
  u8 followerTactic;     // personality when following
  u8 reserved;
  u16 attack;
  u16 defence;           // the unit gets twice this value
  u16 speed;
  u8 hit;                // hit % of the unit's weapon
  i8 arrowAvoid;
  u8 attackType;         // AttackType
  u8 skill1;
  u8 skill2;
  u8 weaponEffect;       // magic effect of the unit's weapon
  u8 crest;
  u8 dropTemplate;       // weapon template the unit may drop
};
static_assert(sizeof(MonsterTemplate) == 36);
static_assert(offsetof(MonsterTemplate, attack) == 22 && offsetof(MonsterTemplate, hit) == 28);
static_assert(offsetof(MonsterTemplate, dropTemplate) == 35);

extern const MonsterTemplate g_monsterTemplates[kMonsterTemplateCount];
extern const MonsterTemplate g_troopTemplates[kTroopTemplateCount];
