/*
 * Tests the tables BuildColourTables fills: the light remaps, tints and flashes, each a row
 * indexed by colour. It checks spot values, and checks that every light level moves a colour down
 * within its own 16-colour ramp or sends it to 16. WriteGreenRamp is tested on its own: it writes
 * sixteen Rgb triplets and answers the pointer just past them.
 */
#include "engine/colour_tables.h"

#include <gtest/gtest.h>

namespace {

class ColourTablesTest : public ::testing::Test {
 protected:
  void SetUp() override { BuildColourTables(); }
};

TEST_F(ColourTablesTest, SpotValues) {
  struct Case {
    const char* table;
    const u8* row;
    int colour;
    int expected;
  };
  const Case cases[] = {
      {"light 0 leaves colours", g_lightRemap[0], 200, 200},
      {"light 16 darkens fully", g_lightRemap[16], 200, 16},
      {"light 16 of colour 0", g_lightRemap[16], 0, 16},
      {"light 1 keeps ramp colours", g_lightRemap[1], 16, 16},
      {"light 1 keeps ramp colours", g_lightRemap[1], 239, 239},
      {"light 1 of a low colour", g_lightRemap[1], 0, 10},
      {"light 1 of a low colour", g_lightRemap[1], 7, 12},
      {"light 1 of a low colour", g_lightRemap[1], 15, 15},
      {"light 15 of colour 31", g_lightRemap[15], 31, 17},
      {"light 15 of colour 29", g_lightRemap[15], 29, 16},
      {"light 4 below the ramp's start", g_lightRemap[4], 34, 16},
      {"light 4 inside the ramp", g_lightRemap[4], 35, 32},
      {"light 3 of colour 1", g_lightRemap[3], 1, 10},  // (1 + 1 - 3) / 3 is 0 toward zero
      {"light 5 of colour 0", g_lightRemap[5], 0, 16},  // (0 + 1 - 5) / 3 is -1
      {"light 5 of colour 15", g_lightRemap[5], 15, 13},
      {"high colours become 0", g_lightRemap[5], 245, 0},
      {"tint 13 of colour 17", g_tintTables[13], 17, 224},
      {"tint 13 of colour 31", g_tintTables[13], 31, 238},
      {"tint 0 of colour 200", g_tintTables[0], 200, 19},
      {"tint 4 of a dark colour", g_tintTables[4], 18, 80},
      {"flash 0 inverts ramp 5", g_flashTables[0], 16, 95},
      {"flash 1 upper ramp 5", g_flashTables[1], 31, 92},
      {"flash 2 inverts ramp 3", g_flashTables[2], 47, 48},
      {"flash 3 inverts ramp 2", g_flashTables[3], 0, 47},
  };
  for (const Case& c : cases) EXPECT_EQ(c.row[c.colour], c.expected) << c.table << " " << c.colour;
}

TEST_F(ColourTablesTest, LightLevelsMoveDownTheirRampWithoutLeavingIt) {
  for (int level = 1; level < 16; ++level) {
    for (int c = 16; c < 240; ++c) {
      const int v = g_lightRemap[level][c];
      // The colour must stay in its ramp, c / 16, and drop by level - 1. Otherwise it must be 16.
      // For level 4, colour 35 gives 32, but 34 would give 31 in the ramp below, so it becomes 16.
      EXPECT_TRUE(v == 16 || (v / 16 == c / 16 && v == c - (level - 1))) << level << " " << c;
    }
  }
}

TEST(GreenRamp, SixteenTripletsFromDarkToLightGreen) {
  // There are 17 zeroed entries, so a write past the sixteenth would show up in ramp[16].
  Rgb ramp[17] = {};
  EXPECT_EQ(WriteGreenRamp(ramp), ramp + 16);
  EXPECT_EQ(ramp[0].r, 0);
  EXPECT_EQ(ramp[0].g, 60);
  EXPECT_EQ(ramp[15].r, 60);
  EXPECT_EQ(ramp[15].g, 165);
  EXPECT_EQ(ramp[15].b, 60);
  EXPECT_EQ(ramp[16].g, 0);  // nothing written beyond
}

}  // namespace
