// The read-only tables of the game's rules. Texts are code page 932 bytes; entry 0 of an id table
// stands for none and its name is one blank.
#pragma once

#include "engine/types.h"

constexpr int kSkillCount = 28;           // ids 0..27
#if KESTREL_GAME == 1
constexpr int kWeaponTemplateCount = 50;  // ids 0..49
#else
constexpr int kWeaponTemplateCount = 52;  // ids 0..51
#endif
constexpr int kMagicEffectCount = 24;     // ids 0..23
constexpr int kRecruitTemplateCount = 7;
constexpr int kStoryTemplateCount = 3;    // story mercenaries 1..3
#if KESTREL_GAME == 1
constexpr int kStoryNameCount = 2;        // the story companion of hero 0 and of hero 1
#else
constexpr int kStoryNameCount = 4;
#endif
constexpr int kReservedNameCount = 6;
constexpr int kCrestCount = 15;           // crest ids 0..14
constexpr int kCrestNameCount = 16;       // and one name for an unknown crest
constexpr int kWeaponKindCount = 11;      // kinds 0..10
constexpr int kClassNameCount = 4;
#if KESTREL_GAME == 1
constexpr int kMaleNameCount = 205;
constexpr int kFemaleNameCount = 123;
#else
constexpr int kMaleNameCount = 223;
constexpr int kFemaleNameCount = 143;
#endif
constexpr int kPoolNameSize = 13;         // at most 12 bytes and a NUL

// The hero templates and the named recruit of g_recruitTemplates.
constexpr int kStoryRecruitTemplate = 5;
constexpr int kNamedRecruitTemplate = 6;

struct SkillEntry {
  char name[17];
  i8 classRule;  // 3, 4, 5: only class 1, 2, 3; 8, 9, 10: every class but 1, 2, 3; else every class
  u8 weight;     // rarity weight
};

struct WeaponTemplate {
  char name[21];
  u8 kind;
  u8 shopWeight;
  u8 attack;
  u8 hit;
  u8 effect;        // fixed magic effect, 0 none
  u8 randomEffect;  // 1: a weapon without a fixed effect always gets a random one
  u8 reserved;
  u16 price;
};
static_assert(sizeof(WeaponTemplate) == 30);

struct MagicEffectEntry {
  char name[18];
  u8 weight;    // rarity weight of a random effect
  u8 maxPower;  // 0 = the effect has no power
};

struct RecruitTemplate {
  u8 unitClass;
  u8 reserved;
  u16 attack;
  u16 defence;
  u16 speed;
  u8 weaponTemplate;
  i8 arrowAvoid;
  u8 attackType;
  i8 skill1;  // negative = dormant, 0 = draw one at random
  i8 skill2;
  u8 weight;
};
static_assert(sizeof(RecruitTemplate) == 14);

struct CrestFusion {
  u8 required;  // the crest that turns the unit's crest into the next
  u8 next;
};

extern const SkillEntry g_skills[kSkillCount];
extern const WeaponTemplate g_weaponTemplates[kWeaponTemplateCount];
extern const MagicEffectEntry g_magicEffects[kMagicEffectCount];
extern const RecruitTemplate g_recruitTemplates[kRecruitTemplateCount];
// Story mercenary k (1..3) uses g_storyTemplates[k - 1]; story mercenary 0 uses recruit template 5.
extern const RecruitTemplate g_storyTemplates[kStoryTemplateCount];
extern const char g_storyNames[kStoryNameCount][13];
extern const char g_namedRecruitName[13];
extern const char g_reservedNames[kReservedNameCount][13];
extern const char g_crestNames[kCrestNameCount][9];
extern const CrestFusion g_crestFusion[kCrestCount];
// One byte per weapon kind: bit 3 class 0, bit 2 class 1, bit 1 class 2, bit 0 class 3.
extern const u8 g_classWeaponMatrix[kWeaponKindCount];
extern const char g_classNames[kClassNameCount][17];
extern const char g_maleNames[kMaleNameCount][kPoolNameSize];    // classes 0, 1 and 3
extern const char g_femaleNames[kFemaleNameCount][kPoolNameSize];  // class 2

// The story mercenaries' template: recruit template 5 for k = 0, story template k otherwise.
const RecruitTemplate& StoryTemplate(int k);

// 1 with chance 1/(weight + 1): weight 0 always and weight 255 never, both without a draw.
int RollRarity(u8 weight);
// 1 when the class (0..3) may use the weapon kind (0..10); 0 for any other class or kind.
int CanClassUseWeaponKind(int unitClass, int kind);
