// The offer and the unit shown over the hire and dismiss questions.
#include "game/base/hire_popups.h"

#include <string>

#include "engine/ck12.h"
#include "engine/display.h"
#include "engine/text_draw.h"
#include "game/base/base_scene.h"
#include "game/base/list_window.h"
#include "game/base/row_widgets.h"
#include "game/base/text_widgets.h"
#include "game/state/field_text.h"
#include "game/state/records.h"
#include "game/state/unit_names.h"
#include "game/state/unit_stats.h"

namespace {

// "NAME: " and the name in kana after it.
void DrawNameLine(const SurfaceDesc& s, const char* name) {
  // The label's end x places the kana, which stand 3 pixels higher than the ASCII label.
  const i32 x = DrawAsciiText(s, 166, 180, "NAME: ", 0);
  DrawKanaText(s, x, 177, name, 0, 0);
}

// The label goes at x 174 and the number after it; the answer is the x where the number ends.
i32 DrawStatLine(const SurfaceDesc& s, i32 y, const char* label, i32 value) {
  const i32 x = DrawAsciiText(s, 174, y, label, 0);
  return DrawNumber(s, x, y, value, 0, 0, 0);
}

}  // namespace

void DrawPortraitAndClass(const SurfaceDesc& s, const char* name, i32 unitClass) {
  // The portrait frame is kPortraitFrame plus an offset chosen from the name and the class.
  g_sceneImage.DrawClipped(s, s, 352, 126, kPortraitFrame + PortraitForName(name, unitClass));
  CheckerRect(s, 354, 111, 122, 24, 178);
  FrameRect(s, 355, 112, 122, 24, 16);
  FrameRect(s, 354, 111, 122, 24, 186);
  DrawClassName(s, 358, 112, unitClass, 1);
}

// The counter is ignored; a pick outside the offers draws nothing, so a pick left by another list
// cannot index past g_recruits.
i32 DrawRecruitPopup(i32) {
  const u8 pick = g_listWindow.pick;
  if (pick >= kRecruitCount) return 0;
  const RecruitRecord& r = g_recruits[pick];
  const std::string name(FieldText(r.name));
  const SurfaceDesc& s = g_screen;
  DrawPortraitAndClass(s, name.c_str(), r.unitClass);
  DrawNameLine(s, name.c_str());
  // The Atk, Def and Spd lines are 15 pixels apart.
  DrawStatLine(s, 197, "Atk= ", r.attack);
  DrawStatLine(s, 212, "Def= ", r.defence);
  DrawStatLine(s, 227, "Spd= ", r.speed);
  const i32 x = DrawAsciiText(s, 166, 244, "SKILL: ", 0);
  DrawSkillName(s, x, 238, r.skill1, 0);
  return 0;
}

i32 DrawDismissPopup(i32) {
  // DismissUnit stores a sorted-list entry in the pick, so the unit is looked up rather than
  // indexed.
  const UnitRecord* unit = SortedListUnit(g_listWindow.pick);
  if (unit == nullptr) return 0;
  const std::string name(FieldText(unit->name));
  const SurfaceDesc& s = g_screen;
  DrawPortraitAndClass(s, name.c_str(), unit->unitClass);
  DrawNameLine(s, name.c_str());
  i32 x = DrawAsciiText(s, 166, 197, "FORCE:", 0);
  DrawForceBrief(s, x + 4, 194, unit, 0, 0);
  x = DrawAsciiText(s, 166, 217, "SKILL: ", 0);
  DrawSkillName(s, x, 214, unit->skill1, 0);
  // The second skill comes from GetShownSecondSkill and is drawn one line below the first, at the
  // same x.
  DrawSkillName(s, x, 231, GetShownSecondSkill(unit), 0);
  x = DrawAsciiText(s, 166, 253, "WEAPON: ", 0);
  DrawFieldKana(s, x, 250, unit->weapon.name, 0, 0);
  return 0;
}
