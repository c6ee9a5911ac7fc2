// The base's context help: every frame the help strip shows what the pointer is on (a button, a
// header field, the list header, a row, the advisor, the cave's place on the map), with the
// pointed unit's tooltip and the exchange and crest-training popups.
#include <algorithm>
#include <string>

#include "engine/buttons.h"
#include "engine/ck12.h"
#include "engine/frame_step.h"
#include "engine/input.h"
#include "engine/strings.h"
#include "engine/text_draw.h"
#include "game/base/base_scene.h"
#include "game/base/help_widgets.h"
#include "game/base/list_window.h"
#include "game/base/row_widgets.h"
#include "game/base/text_widgets.h"
#include "game/state/records.h"
#include "game/state/teams.h"

namespace {

// Index 3 is the phase indicator, which DrawHelpBar may frame.
constexpr Rect kHeaderFields[6] = {
    {87, 3, 136, 17},    // turn
    {87, 23, 136, 17},   // hero name
    {230, 3, 187, 17},   // depth total
    {230, 22, 187, 19},  // phase indicator
    {424, 3, 136, 17},   // total FORCE
    {424, 23, 136, 17},  // gold
};
constexpr Rect kFirstTabRect{98, 56, 139, 30};
constexpr Rect kListHeader{98, 56, 452, 30};
constexpr Rect kRecipeArea{98, 230, 526, 133};
constexpr int kPhaseIndicator = 3;

// Header help of list modes 1..16; 0 the column tabs' help, -1 none.
constexpr i8 kModeHeaderHelp[16] = {0, 62, 0, 61, 61, 61, 63, 0, -1, -1, 66, 65, 65, 65, 65, -1};

// Pictures of the help bank.
constexpr int kHelpButtonsLast = 22;
constexpr int kHelpCavePlace = 21;
constexpr int kHelpExchangeWeapon = 36;
constexpr int kHelpCrestTraining = 37;
constexpr int kHelpPhaseThree = 42;
constexpr int kHelpTopRival = 44;
constexpr int kHelpTakeOff = 49;
constexpr int kHelpHeaderFirst = 52;
constexpr int kHelpFirstTabPicture = 58;
constexpr int kHelpColumnSet = 59;
constexpr int kHelpRecipes = 63;
constexpr int kHelpAdvisor = 66;  // + phase 1..3
constexpr int kEndOfPhaseRow = 7;

bool MouseIn(const Rect& r) { return PointInRect(g_mouseX, g_mouseY, r); }
bool CtrlHeld() { return (g_inputKeys & kInCtrl) != 0; }
void Picture(const SurfaceDesc& s, i32 n) { DrawHelpPicture(g_helpImage, s, n, 0); }

// The unit of a pointed row button, or nullptr.
const UnitRecord* PointedRowUnit(u16 h) {
  // Row buttons are mapped onto the sorted list from the first entry of the shown page; an entry
  // with an empty name counts as no unit.
  if (h < kFirstRowButton || h > kLastRowButton) return nullptr;
  const UnitRecord* unit = SortedListUnit(ShownPageFirstEntry() + (h - kFirstRowButton));
  return unit && unit->name[0] != 0 ? unit : nullptr;
}

// A popup's place beside the pointer.
i32 PopupX() { return std::clamp(g_mouseX - 220, 4, 185); }

void ExchangePopup(const SurfaceDesc& s, const WeaponRecord& weapon) {
  // The popup is 47 high with an effect line and 24 without. Example: with mouseY 430 and height
  // 47, y would be 488, so it is pulled up to 416.
  const i32 h = weapon.effect != 0 ? 47 : 24;
  const i32 x = PopupX();
  i32 y = g_mouseY + 58;
  if (y < 0) y = 0;
  if (y > 464 - h) y = 463 - h;
  FillRect(s, x + 1, y + 1, 448, h - 2, 82);
  FrameRect(s, x, y, 450, h, 127);
  DrawWeaponClassIcons(s, x + 5, y + 1, weapon.kind);
  DrawWeaponLineWide(s, x + 32, y + 1, &weapon, 1);
  if (weapon.effect != 0) DrawEffectWithIcon(s, x + 5, y + 21, &weapon, 0, 0);
  // The label tab overlaps the popup's lower edge by 4 pixels and extends below it.
  FillRect(s, x + 306, y + h - 4, 146, 18, 209);
  FrameRect(s, x + 306, y + h - 4, 146, 19, 123);
  DrawAsciiText(s, x + 310, y + h - 1, "Exchange Weapon", 0);
}

void CrestPopup(const SurfaceDesc& s, i32 crest) {
  const i32 x = PopupX();
  // The popup is 24 high, so a y of at most 439 keeps it above 463.
  const i32 y = std::clamp(g_mouseY + 58, 0, 439);
  FillRect(s, x + 1, y + 1, 448, 22, 82);
  FrameRect(s, x, y, 450, 24, 127);
  DrawCrest(s, x + 5, y + 1, crest, 1);
}

// Rule: the exchange's unit list.
void ExchangeHelp(const SurfaceDesc& s, u16 h) {
  const ListWindowState& w = g_listWindow;
  // A pick at or past the armoury's size means no weapon is being handed over, and the take-off
  // picture is shown.
  const WeaponRecord* weapon = w.pick < kArmouryPlaces ? &g_armoury[w.pick] : nullptr;
  const bool holdsWeapon = weapon && weapon->name[0] != 0;
  const UnitRecord* unit = PointedRowUnit(h);
  if (unit) {
    if (CtrlHeld()) {
      DrawUnitTooltip(s, unit);
    } else {
      DrawShortTooltip(s, unit, w.columnSet, 2);
    }
  }
  // With Ctrl held only the full tooltip appears; the help picture and the exchange popup need
  // Ctrl released.
  if (!CtrlHeld()) Picture(s, holdsWeapon ? kHelpExchangeWeapon : kHelpTakeOff);
  if (holdsWeapon && unit && !CtrlHeld()) ExchangePopup(s, *weapon);
}

// Rule: the crest training's unit list.
void CrestTrainingHelp(const SurfaceDesc& s, i32 state, u16 h) {
  // In state 1 the crest training list has no help at all.
  if (state == 1) return;
  if (!CtrlHeld()) Picture(s, kHelpCrestTraining);
  const UnitRecord* unit = PointedRowUnit(h);
  if (!unit) return;
  if (CtrlHeld()) {
    DrawUnitTooltip(s, unit);
    return;
  }
  DrawShortTooltip(s, unit, g_listWindow.columnSet, 2);
  CrestPopup(s, g_listWindow.pick);
}

// The free places of the player's team and its map abilities.
void TeamFooter(const SurfaceDesc& s) {
  DrawNumber(s, 170, 404, kPlayerTeamMembers - CountTeamMembers(g_playerTeam), 1, 1, 0);
  DrawMapAbilityLine(s, 3);
}

// Rule: the rows of the list modes; answers true when the bar ends here.
bool ListRowHelp(const SurfaceDesc& s, u16 h) {
  const ListWindowState& w = g_listWindow;
  const int m = w.listMode;
  // Modes outside roster..cave, and auto organise, are left to the rest of DrawHelpBar.
  if (m < LIST_ROSTER || m > LIST_CAVE || m == LIST_AUTO_ORGANISE) return false;
  // In modes up to formation, nothing is shown until the row buttons exist.
  if (m <= LIST_FORMATION && g_buttons.Find(kFirstRowButton) == nullptr) return false;
  // The default picture follows the mode up to dungeon 0; later modes share picture 34.
  i32 picture = m <= LIST_DUNGEON_0 ? m + 22 : 34;
  // Row-specific help applies only in modes up to ranking; later modes show just their picture.
  if (h >= kFirstRowButton && h <= kLastRowButton && m <= LIST_RANKING) {
    const i32 r = h - kFirstRowButton;
    switch (m) {
      case LIST_ROSTER:
      case LIST_DISMISS:
      case LIST_TEAM:
        if (const UnitRecord* unit = PointedRowUnit(h)) {
          if (CtrlHeld()) {
            DrawUnitTooltip(s, unit);
            return true;
          }
          // When the short tooltip draws nothing, this falls through to the footer and the mode's
          // picture below.
          if (DrawShortTooltip(s, unit, w.columnSet, m == LIST_TEAM ? 0 : 2)) {
            if (m == LIST_TEAM) {
              DrawMapAbilityLine(s, 3);
            } else {
              Picture(s, picture);
            }
            return true;
          }
        }
        break;
      case LIST_HIRE:
        if (r < kRecruitCount && g_recruits[r].name[0] != 0 && g_recruits[r].skill1 > 0) {
          DrawSkillName(s, 128, 422, g_recruits[r].skill1, 1);
        }
        break;
      case LIST_SHOP:
      case LIST_SELL:
      case LIST_EXCHANGE: {
        // Shop rows index the shop directly, while sell and exchange rows add 12 per page into the
        // armoury. For example, page 2, row 3 is place 27.
        const i32 place = m == LIST_SHOP ? r : r + 12 * w.page;
        const WeaponRecord* weapon = nullptr;
        if (m == LIST_SHOP && place < kShopWeaponCount) weapon = &g_shopWeapons[place];
        if (m != LIST_SHOP && place < kArmouryPlaces) weapon = &g_armoury[place];
        if (weapon && weapon->name[0] != 0 && weapon->effect != 0) DrawEffectWithIcon(s, 130, 422, weapon, 0, 0);
        break;
      }
      case LIST_RANKING:
        // Row 1 of the ranking while the player's place is 0 swaps in the top-rival picture.
        if (r == 1 && g_progress.rankingPlace == 0) picture = kHelpTopRival;
        break;
      default:
        break;
    }
  }
  if (m == LIST_TEAM) TeamFooter(s);
  Picture(s, picture);
  return true;
}

void PageLabel(const SurfaceDesc& s) {
  const ListWindowState& w = g_listWindow;
  // DrawAsciiText answers the x after the label, where the one-based page number follows.
  const i32 x = DrawAsciiText(s, 560, 47, "Page.", 0);
  DrawNumber(s, x, 47, w.page + 1, 0, 0, 0);
  // The mode label shows only for blink phases 0..2, so it blinks.
  if (w.listMode == LIST_EXCHANGE && w.blinkPhase < 3) {
    if (w.step == 0) {
      DrawAsciiText(s, 438, 56, "SELECT MODE", 0);
    } else {
      DrawAsciiText(s, 444, 55, "EQUIP MODE", 0);
    }
  }
}

void AdvisorBox(const SurfaceDesc& s) {
  // Converted to code page 932 once, on the first call.
  static const std::string name = Cp932("パディナ");
  CheckerRect(s, 15, 430, 72, 21, 179);
  FrameRect(s, 15, 430, 72, 21, 190);
  DrawKanaText(s, 50, 432, name.c_str(), 0, 1);
}

bool FirstTurnOfPhaseOne() { return g_progress.phase == 1 && g_progress.turn == 1; }

}  // namespace

i32 HitTestMapPlace(int drawFrame) {
  if (g_progress.phase != 3 || g_listWindow.listMode != LIST_NONE) return 0;
#if KESTREL_GAME == 1
  for (i32 place = 1; place <= 3; ++place) {
    const Rect& r = kDungeonPlaces[place - 1];
    if (!MouseIn(r)) continue;
    if (drawFrame) DrawSelectionFrame(g_screen, r);
    return place;
  }
  return 0;
#else
  if (!MouseIn(kCavePlace)) return 0;
  if (drawFrame) DrawSelectionFrame(g_screen, kCavePlace);
  return 4;
#endif
}

// The checks run in a fixed order, and the first one that matches draws its help and ends the
// frame. State 2 draws nothing.
void DrawHelpBar(const SurfaceDesc& s, i32 state) {
  const ListWindowState& w = g_listWindow;
  if (state == 2) return;
  // The page tab keeps its label under a help page too: the tab itself stays on screen.
  if (w.pageFlag) PageLabel(s);
  // While a blocking help page is up, only the page label is drawn.
  if (w.helpShowing) return;

  const u16 h = g_buttons.pointedId;
  if (h != 0) {
    // Button ids 19..25 map to pictures 0..6 and higher ids to id-20; for example, id 30 gives
    // picture 10. Ids below 19 give a negative n and show nothing, and ids above 42 fall on to the
    // area checks.
    const i32 n = h >= 19 && h <= 25 ? h - 19 : h - 20;
    if (n <= kHelpButtonsLast) {
      if (n >= 0) Picture(s, n);
      return;
    }
  }
  const int m = w.listMode;
  // The recipe help appears only in the crest training's first step when more than one recipe is
  // known.
  if (m == LIST_CREST_TRAINING && w.step == 0 && g_progress.crestRecipes > 1 && MouseIn(kRecipeArea)) {
    Picture(s, kHelpRecipes);
    return;
  }
  if (MouseIn(kAdvisorBox)) {
    AdvisorBox(s);
    // On turn 1 of phase 1 the advisor shows the first-turn picture; in phases 1..3 it shows
    // pictures 67..69. Any other phase falls on to the header fields.
    if (FirstTurnOfPhaseOne()) {
      Picture(s, kHelpFirstTurn);
      return;
    }
    if (g_progress.phase >= 1 && g_progress.phase <= 3) {
      Picture(s, kHelpAdvisor + g_progress.phase);
      return;
    }
  }
  for (int i = 0; i < 6; ++i) {
    if (!MouseIn(kHeaderFields[i])) continue;
    // The phase indicator gets a frame except in phase 3.
    if (i == kPhaseIndicator && g_progress.phase != 3) DrawSelectionFrame(s, kHeaderFields[i]);
    Picture(s, kHelpHeaderFirst + i);
    return;
  }
  // Formation has help only in the unit-detail step; otherwise the bar stays empty, including over
  // map places.
  if (m == LIST_FORMATION) {
    if (w.step == 2) Picture(s, kHelpUnitDetail);
    return;
  }
  if (m >= LIST_ROSTER && m <= LIST_END_OF_PHASE && w.step <= 1 && MouseIn(kListHeader)) {
    // The table is indexed by mode-1. A 0, or step 1, shows the column-set pictures, with the
    // first tab's own picture over it, and -1 falls through.
    const i32 t = kModeHeaderHelp[m - 1];
    if (t != -1) {
      if (t == 0 || w.step == 1) {
        Picture(s, MouseIn(kFirstTabRect) ? kHelpFirstTabPicture : kHelpColumnSet + w.columnSet);
      } else {
        Picture(s, t);
      }
      return;
    }
  }
  if (w.step == 2) {
    Picture(s, kHelpUnitDetail);
    return;
  }
  if (w.step == 1 && m == LIST_EXCHANGE) {
    ExchangeHelp(s, h);
    return;
  }
  if (w.step == 1 && m == LIST_CREST_TRAINING) {
    CrestTrainingHelp(s, state, h);
    return;
  }
  // With no list open on turn 1 of phase 1, waiting recruits bring the first-turn picture;
  // otherwise the end-of-phase menu entry blinks and the map-place checks follow.
  if (m == LIST_NONE) {
    if (FirstTurnOfPhaseOne()) {
      if (CountRecruits() > 0) {
        Picture(s, kHelpFirstTurn);
        return;
      }
      DrawRowBlink(static_cast<i32>(g_framesRun), kEndOfPhaseRow);
    }
  } else if (ListRowHelp(s, h)) {
    return;
  }
  // The help of a map place follows the place's number: game II's cave (4) is picture 21.
  if (const i32 place = HitTestMapPlace(1); place != 0) {
    Picture(s, place + kHelpCavePlace - 4);
  } else if (g_progress.phase == 3) {
    // In phase 3, off any place, the general phase-3 picture is shown.
    Picture(s, kHelpPhaseThree);
  }
}
