// The battle sound cues: priority and hold, and which events are heard.
#include "game/dungeon/sound_cues.h"

#include "tests/dungeon/battle_fixture.h"

namespace {

using SoundCuesTest = BattleTest;

// The cue now holding, told by its priority and hold.
bool Holds(int cue) {
  return g_cueState.priority == g_cueTable[cue].priority && g_cueState.hold == g_cueTable[cue].hold;
}

TEST_F(SoundCuesTest, PriorityAndHold) {
  struct Case {
    int first;
    int ticks;  // between the two cues
    int second;
    bool played;
  };
  const Case cases[] = {
      {6, 0, 10, false},  // a nearby hit (30) is silent while the hero's own hit (60) holds
      {10, 0, 6, true},   // the hero's hit plays over a nearby one at once
      {6, 0, 6, false},   // two hits by the hero in one tick play one sound
      {6, 1, 6, true},    // a tick later the same cue plays again
      {6, 3, 10, false},  // still held
      {6, 4, 10, true},   // once the hold has run out any cue plays
      {15, 0, 27, true},  // equal priority takes over
  };
  for (const Case& c : cases) {
    ResetSoundCues();
    PlayCue(c.first);
    for (int t = 0; t < c.ticks; ++t) TickSoundCues();
    const SoundCueState before = g_cueState;
    PlayCue(c.second);
    if (c.played) {
      EXPECT_TRUE(Holds(c.second)) << c.first << " then " << c.second;
    } else {
      EXPECT_EQ(g_cueState.priority, before.priority) << c.first << " then " << c.second;
      EXPECT_EQ(g_cueState.hold, before.hold) << c.first << " then " << c.second;
    }
  }
  ResetSoundCues();
  for (int t = 0; t < 3; ++t) TickSoundCues();
  EXPECT_EQ(g_cueState.hold, 0u);
}

TEST_F(SoundCuesTest, HitsAreHeardNearTheHeroOnly) {
  UnitRecord& hero = g_units[kHeroUnit];
  UnitRecord& mate = Fighter(2, 61, 60, g_playerTeam);
  UnitRecord& near = Fighter(40, 70, 50, 1);
  Fighter(41, 71, 60, 1);
  UnitRecord& far = Fighter(42, 71, 49, 1);

  CueHitLanded(&hero, &near);
  EXPECT_TRUE(Holds(6));
  ResetSoundCues();
  CueHitLanded(&mate, &near);  // 10 cells away on both axes
  EXPECT_TRUE(Holds(10));
  ResetSoundCues();
  CueHitLanded(&mate, &far);
  EXPECT_EQ(g_cueState.hold, 0u);
  CueHitLanded(&g_units[41], &mate);  // a unit of the hero's side: its own cue comes from CueGotHit
  EXPECT_EQ(g_cueState.hold, 0u);
  near.hp = 0;
  CueHitLanded(&mate, &near);
  EXPECT_TRUE(Holds(5));
  ResetSoundCues();
  CueHitLanded(&hero, &near);
  EXPECT_TRUE(Holds(4));

  ResetSoundCues();
  CueGotHit(&hero);
  EXPECT_TRUE(Holds(7));
  ResetSoundCues();
  CueGotHit(&mate);
  EXPECT_TRUE(Holds(11));
  ResetSoundCues();
  CueGotHit(&far);
  EXPECT_EQ(g_cueState.hold, 0u);
}

TEST_F(SoundCuesTest, EffectSoundsOnlyForAnimationsInTheirTable) {
  UnitRecord& hero = g_units[kHeroUnit];
  UnitRecord& enemy = Fighter(40, 61, 60, 1);
  struct Case {
    int id;
    int frame;
    int cue;    // the cue the hero's hit plays
    u8 sound;   // and the sound cue 19 takes
  };
  const Case cases[] = {
      {17, 0, 19, 30},   // the first block
      {121, 0, 19, 31},  // solid flame
      {137, 0, 19, 30},  // lightning, in the last block
      {144, 0, 19, 30},  // the last id of the table
      {81, 0, 19, 34},   // a critical blow
      {49, 0, 6, 0},     // a block without a sound falls back to the plain hit
      {121, 1, 6, 0},    // only an animation that has just started
      {13, 0, 6, 0},     // below the table
      {145, 0, 6, 0},    // beyond the table
      {255, 0, 6, 0},
  };
  for (const Case& c : cases) {
    ResetSoundCues();
    g_cueTable[19].sound = 0;
    enemy.effectId = static_cast<u8>(c.id);
    enemy.effectFrame = static_cast<u8>(c.frame);
    CueHitLanded(&hero, &enemy);
    EXPECT_TRUE(Holds(c.cue)) << c.id;
    EXPECT_EQ(g_cueTable[19].sound, c.sound) << c.id;
  }
}

TEST_F(SoundCuesTest, FallsByWho) {
  UnitRecord& hero = g_units[kHeroUnit];
  UnitRecord& valkyrie = Fighter(2, 61, 60, g_playerTeam);
  valkyrie.unitClass = CLASS_VALKYRIE;
  UnitRecord& warrior = Fighter(3, 62, 60, g_playerTeam);
  UnitRecord& enemy = Fighter(40, 63, 60, 1);
  hero.personality = 0;
  CueUnitFalls(&hero);
  EXPECT_TRUE(Holds(0));
  ResetSoundCues();
  hero.personality = 1;
  CueUnitFalls(&hero);
  EXPECT_TRUE(Holds(1));
  ResetSoundCues();
  CueUnitFalls(&valkyrie);
  EXPECT_TRUE(Holds(3));
  ResetSoundCues();
  CueUnitFalls(&warrior);
  EXPECT_TRUE(Holds(2));
  ResetSoundCues();
  CueUnitFalls(&enemy);
  EXPECT_EQ(g_cueState.hold, 0u);
}

TEST_F(SoundCuesTest, TrapsAndMissesAreSilentWhileTheStageClears) {
  UnitRecord& hero = g_units[kHeroUnit];
  g_dungeonState.viewFlags = VIEW_STAGE_CLEARING;
  CueTrap(33);
  CueMiss(&hero, nullptr);
  CueMiss(nullptr, &hero);
  EXPECT_EQ(g_cueState.hold, 0u);
  g_dungeonState.viewFlags = 0;
  CueTrap(33);
  EXPECT_TRUE(Holds(18));
  EXPECT_EQ(g_cueTable[18].sound, 33);
  ResetSoundCues();
  CueMiss(nullptr, &hero);
  EXPECT_TRUE(Holds(9));
  ResetSoundCues();
  CueMiss(&hero, &g_units[2]);
  EXPECT_TRUE(Holds(8));
}

TEST_F(SoundCuesTest, OneTreasureCueAFloor) {
  CueTreasureTaken(0);
  EXPECT_TRUE(Holds(15));
  ResetSoundCues();
  g_cueState.latch = 1;
  CueTreasureTaken(1);
  EXPECT_EQ(g_cueState.hold, 0u);
  ResetSoundCues();
  CueTreasureTaken(1);
  EXPECT_TRUE(Holds(16));
}

TEST_F(SoundCuesTest, TeamOrderCues) {
  for (int order = 0; order < 3; ++order) {
    ResetSoundCues();
    CueTeamOrder(order);
    EXPECT_EQ(g_cueState.priority, 78u);
    EXPECT_EQ(g_cueTable[12 + order].priority, 78);
  }
}

}  // namespace
