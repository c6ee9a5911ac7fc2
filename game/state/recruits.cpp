/*
 * Turns hire offers into units and draws new offers into g_recruits. GenerateRecruit repeats
 * ChooseTemplate rounds until one is accepted, then builds the offer from that template, or from a
 * story template, adding random stats, personality, skills, a price and a name.
 * CreateUnitFromRecruit later copies an offer into a unit slot, sets portrait, sprite set and
 * level by class, then equips a weapon and recomputes FORCE. Draws depend on the shared turn, area
 * state, ranking place and hero personality.
 */
#include "game/state/recruits.h"

#include <cstring>
#include <cstdlib>

#include "engine/random.h"
#include "game/state/company_counts.h"
#include "game/state/field_text.h"
#include "game/state/game_tables.h"
#include "game/state/unit_names.h"
#include "game/state/unit_slots.h"
#include "game/state/unit_stats.h"
#include "game/state/weapons.h"

void CreateUnitFromRecruit(int index, const RecruitRecord& offer) {
  if (index < 0 || index >= kUnitCount) return;
  InitUnitSlot(index);
  UnitRecord& unit = g_units[index];
  if (offer.unitClass == CLASS_KNIGHT) unit.uniqueId = 0;

  CopyField(unit.name, offer.name);
  unit.unitClass = offer.unitClass;
  unit.personality = offer.personality;
  unit.baseAttack = offer.attack;
  unit.baseDefence = offer.defence;
  unit.baseSpeed = offer.speed;
  unit.arrowAvoid = offer.arrowAvoid;
  unit.attackType = offer.attackType;
  unit.skill1 = offer.skill1;
  unit.skill2 = offer.skill2;
  unit.price = offer.price;

  // A knight's portrait is its personality and its sprite set the next number, e.g. personality 2
  // gives portrait 2 and sprite set 3; knights and monsters get no level here.
  if (offer.unitClass == CLASS_KNIGHT) {
    unit.portrait = offer.personality;
    unit.spriteSet = static_cast<u8>(offer.personality + 1);
  } else if (offer.unitClass != CLASS_MONSTER) {
    const int portrait = PortraitForName(FieldText(offer.name), offer.unitClass);
    unit.portrait = static_cast<u8>(portrait);
    unit.spriteSet = static_cast<u8>(portrait + 1);
    // Portraits 5 and 6 start at level 30; every other portrait takes its level from
    // g_random.Mod(5).
    if (portrait == 5 || portrait == 6) {
      unit.level = 30;
    } else {
      unit.level = static_cast<u8>(g_random.Mod(5));
    }
  }

  WeaponRecord weapon;
  CreateWeapon(&weapon, offer.weaponTemplate, offer.unitClass != CLASS_KNIGHT ? 1 : 0, 0);
  // The weapon is equipped before RecomputeForce, so FORCE includes it.
  EquipWeapon(&unit, &weapon, nullptr);
  RecomputeForce(index);
}

namespace {

// Marks an offer that is no story mercenary.
constexpr int kNoStory = -1;

struct OfferChoice {
  int templateId;
  int story;  // story mercenary 0..3, or kNoStory
};

// The template of one round; *accepted tells whether its rarity roll took it.
int DrawTemplate(int place, int* accepted) {
  const int turn = g_progress.turn;
  int t;
  // On turn 0 or 1 the place fixes the template, places 0, 1, 2 giving templates 2, 3, 4 and
  // repeating (place 7 gives 3), and the rarity roll uses weight 1 instead of the template's.
  if (turn <= 1) {
    t = 2 + place % 3;
    *accepted = RollRarity(1);
    return t;
  }
  // With area state 0 at 2, a rankingPlace of 5 or less redraws once when the first draw is not
  // the story template (game 1) or is below template 5 (other games).
  if (g_progress.areaState[0] == 2) {
    t = g_random.Range(2, 6);
#if KESTREL_GAME == 1
    const bool again = t != kStoryRecruitTemplate;
#else
    const bool again = t < 5;
#endif
    if (g_progress.rankingPlace <= 5 && again) t = g_random.Range(2, 6);
  } else {
    // Otherwise turn 10 onward draws from Range(2, 6) and earlier turns from Range(2, 4).
    t = turn >= 10 ? g_random.Range(2, 6) : g_random.Range(2, 4);
  }
  *accepted = RollRarity(g_recruitTemplates[t].weight);
  return t;
}

// One round of the template choice; templateId -1 when the round is refused.
OfferChoice ChooseTemplate(int place) {
  int accepted = 0;
  const int t = DrawTemplate(place, &accepted);
  // A failed rarity roll refuses the round, so GenerateRecruit draws again.
  if (accepted == 0) return {-1, kNoStory};

#if KESTREL_GAME == 1
  // One story companion per hero and no second one: a taken companion refuses the round.
  if (t == kStoryRecruitTemplate) {
    // The story mercenary offered is the one indexed by the hero's personality; an index outside
    // the names refuses the round.
    const int k = g_units[kHeroUnit].personality;
    if (k < 0 || k >= kStoryNameCount) return {-1, kNoStory};
    if (IsRecruitNameTaken(FieldText(g_storyNames[k]))) return {-1, kNoStory};
    return {t, k};
  }
#else
  if (t == kNamedRecruitTemplate) {
    const int roll = g_random.Mod(100);
    // The named recruit is refused for rolls 0 to 9 and whenever its name is already taken.
    if (roll < 10 || IsRecruitNameTaken(FieldText(g_namedRecruitName))) return {-1, kNoStory};
    return {t, kNoStory};
  }
  if (t == kStoryRecruitTemplate) {
    const int k = g_units[kHeroUnit].personality;
    if (k < 0 || k >= kStoryNameCount) return {-1, kNoStory};
    if (!IsRecruitNameTaken(FieldText(g_storyNames[k]))) return {t, k};
    // When the hero's own story mercenary is taken, index 3 - k is tried instead (k 1 gives 2, k 0
    // gives 3), offered only for rolls below 800.
    const int alternate = 3 - k;
    if (alternate < 0 || alternate >= kStoryNameCount) return {-1, kNoStory};
    if (IsRecruitNameTaken(FieldText(g_storyNames[alternate]))) return {-1, kNoStory};
    const int roll = g_random.Mod(1000);
    if (roll >= 800) return {-1, kNoStory};
    return {t, alternate};
  }
#endif
  return {t, kNoStory};
}

}  // namespace

void GenerateRecruit(int place) {
  if (place < 0 || place >= kRecruitCount) return;
  OfferChoice choice;
  // Only an accepted round ends this loop.
  do {
    choice = ChooseTemplate(place);
  } while (choice.templateId < 0);

  // Story 0 comes back to g_recruitTemplates[kStoryRecruitTemplate] through StoryTemplate; stories
  // 1 to 3 use g_storyTemplates.
  const RecruitTemplate& tpl =
      choice.story == kNoStory ? g_recruitTemplates[choice.templateId] : StoryTemplate(choice.story);
  const int turn = g_progress.turn;

  RecruitRecord& offer = g_recruits[place];
  std::memset(&offer, 0, sizeof offer);
  offer.unitClass = tpl.unitClass;

  // Only shooters keep personality 3, and on turn 0 or 1 every shooter gets it; another class's 3
  // becomes 1 on those turns, later only for rolls below 50.
  int personality = g_random.Mod(4);
  if (tpl.unitClass == CLASS_SHOOTER) {
    if (turn <= 1) personality = 3;
  } else if (personality == 3) {
    if (turn <= 1) {
      personality = 1;
    } else {
      const int roll = g_random.Mod(100);
      if (roll < 50) personality = 1;
    }
  }
  offer.personality = static_cast<u8>(personality);

  const int addAttack = g_random.Range(0, 10);
  offer.attack = static_cast<u16>(tpl.attack + addAttack);
  const int addDefence = g_random.Range(0, 10);
  offer.defence = static_cast<u16>(tpl.defence + addDefence);
  const int addSpeed = g_random.Range(0, 10);
  offer.speed = static_cast<u16>(tpl.speed + addSpeed);
  offer.weaponTemplate = tpl.weaponTemplate;
  offer.arrowAvoid = tpl.arrowAvoid;
  offer.attackType = tpl.attackType;
  offer.skill1 = tpl.skill1;
  offer.skill2 = tpl.skill2;

  // A template skill of 0 means draw one; rolls 0 to 19 make the first skill negative.
  if (offer.skill1 == 0) {
    int skill = PickRandomSkill(offer.unitClass, 0, 1);
    const int roll = g_random.Mod(100);
    if (roll < 20) skill = -skill;
    offer.skill1 = static_cast<i8>(skill);
  }
  if (offer.skill2 == 0) {
    // The second skill is drawn with the first one's absolute value passed in and is stored
    // negated.
    const int skill = PickRandomSkill(offer.unitClass, std::abs(offer.skill1), 0);
    offer.skill2 = static_cast<i8>(-skill);
  }

  // Price is (attack + defence + speed + 25) x 4, e.g. 30, 20, 15 give 360, plus 4 x the first
  // skill's weight + 10 when it has one, even a negative one.
  u16 price = static_cast<u16>((offer.attack + offer.defence + offer.speed + 25) * 4);
  if (offer.skill1 != 0) {
    price = static_cast<u16>(price + 4 * g_skills[std::abs(offer.skill1)].weight + 10);
  }
  offer.price = price;

  // Story and named offers replace the computed price, personality and name.
  if (choice.story != kNoStory) {
    offer.price = 4000;
    offer.personality = 0;
    CopyField(offer.name, g_storyNames[choice.story]);
  } else if (choice.templateId == kNamedRecruitTemplate) {
    offer.price = 8000;
    offer.personality = 0;
    CopyField(offer.name, g_namedRecruitName);
  } else {
    PickRandomName(offer.unitClass, offer.name);
  }
}
