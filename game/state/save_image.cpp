#include "game/state/save_image.h"

#include <cstring>

#include "game/state/unit_slots.h"

namespace {

// The armoury is saved packed, as every reader of it expects: a place emptied by an equipment
// exchange that is still open when the game is saved must not hide the weapons behind it.
void CopyArmouryPacked(WeaponRecord* to) {
  int place = 0;
  for (const WeaponRecord& weapon : g_armoury) {
    if (IsNamed(weapon)) to[place++] = weapon;
  }
}

}  // namespace

void BuildSaveImage(SaveImage* image) {
  std::memset(image, 0, sizeof *image);
  std::memcpy(image->stamp, g_stamp, sizeof image->stamp);
  image->playerTeam = g_playerTeam;
  std::memcpy(&image->progress, &g_progress, sizeof image->progress);
  image->options = g_options;
  std::memcpy(image->units, g_units, sizeof image->units);
  std::memcpy(image->teams, g_teams, sizeof image->teams);
  CopyArmouryPacked(image->armoury);
  std::memcpy(image->recruits, g_recruits, sizeof image->recruits);
  std::memcpy(image->shopWeapons, g_shopWeapons, sizeof image->shopWeapons);
  std::memcpy(&image->dungeon, &g_dungeonBlock, sizeof image->dungeon);
  std::memcpy(image->rivalStats, g_rivalStats, sizeof image->rivalStats);
}

void ApplySaveImage(const SaveImage& image) {
  std::memcpy(g_stamp, image.stamp, sizeof g_stamp);
  g_playerTeam = image.playerTeam;
  std::memcpy(&g_progress, &image.progress, sizeof g_progress);
  g_options = image.options;
  std::memcpy(g_units, image.units, sizeof g_units);
  std::memcpy(g_teams, image.teams, sizeof g_teams);
  std::memcpy(g_armoury, image.armoury, sizeof g_armoury);
  std::memcpy(g_recruits, image.recruits, sizeof g_recruits);
  std::memcpy(g_shopWeapons, image.shopWeapons, sizeof g_shopWeapons);
  std::memcpy(&g_dungeonBlock, &image.dungeon, sizeof g_dungeonBlock);
  std::memcpy(g_rivalStats, image.rivalStats, sizeof g_rivalStats);
}
