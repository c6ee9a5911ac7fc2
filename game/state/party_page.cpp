// The party page's text: the head, the hero line and the three sorted tables.
#include <cstdio>
#include <cstring>
#include <string_view>

#include "engine/home_page.h"
#include "engine/strings.h"
#include "game/state/company_counts.h"
#include "game/state/game_tables.h"
#include "game/state/html_text.h"
#include "game/state/party_export.h"
#include "game/state/party_export_names.h"
#include "game/state/unit_stats.h"

namespace {

// Item 0 is never filled, and AppendPartyTable stops at the first entry whose item is 0.
constexpr int kListItems = kLastPlayerUnit + 1;  // item 0 stays empty

constexpr const char* kClassColours[] = {"808030", "202060", "602020", "206020", "000000"};
constexpr const char* kPersonalities[] = {"冷静", "好戦", "自己", "臆病"};
constexpr const char* kListTitles[] = {
    "【　List.A　武器無しの部隊能力　】",
    "【　List.B　武器無しで、戦闘中のフォースアップ状態の部隊能力　】",
    "【　List.C　武器有り＆フォースアップ状態の部隊能力　】",
};

// The page's own texts are written in the source as UTF-8.
void Put(std::string_view utf8) { AppendHtml(Cp932(utf8)); }
// Appends a UTF-8 text, a decimal number and another UTF-8 text, each text converted to code page
// 932.
void Put3(std::string_view utf8a, i64 value, std::string_view utf8b) {
  Put(utf8a);
  AppendHtmlNumber(value);
  Put(utf8b);
}

// An id outside its table shows as "???".
void PutUnknown() { AppendHtml("???"); }

template <std::size_t N>
void PutField(const char (&field)[N]) {
  // The whole field is passed, so AppendHtmlName stops at its NUL, or at its last byte when it has
  // none.
  AppendHtmlName(std::string_view(field, N));
}

void PutSkill(int skill) {
  if (skill == 0) {
    AppendHtml("--");
  } else if (skill < 0 || skill >= kSkillCount) {
    PutUnknown();
  } else {
    PutField(g_skills[skill].name);
  }
}

void PutWeaponColumn(const UnitRecord& c) {
  const WeaponRecord& w = c.weapon;
  Put("</td><td>");
  PutField(w.name);
  Put3("：", w.attack, "：");
  AppendHtmlNumber(w.hit);
  AppendHtml("+");
  // The bonus is the unit's total hit minus the weapon's own hit: hit 80 with total 95 shows
  // 80+15%.
  AppendHtmlNumber(static_cast<int>(c.totalHit) - static_cast<int>(w.hit));
  AppendHtml("%");
  Put("<br>＜");
  if (w.effect == 0) {
    AppendHtml("--");
  } else if (w.effect >= kMagicEffectCount) {
    PutUnknown();
  } else {
    PutField(g_magicEffects[w.effect].name);
    if (w.power > 0) AppendHtmlNumber(w.power);
  }
  Put("＞");
}

void PutTableHead(int mode) {
  // Lists A and B have four columns over 80% of the page; list C adds the weapon column and widens
  // to 98%.
  if (mode != 2) {
    Put("<table border=\"1\" width=\"80%\" cellspacing=\"0\" cellpadding=\"2\">");
    Put("<tr align=center><td width=\"20%\" bgcolor=\"#106080\"><FONT color=\"#FFFF00\"><b>名前</b></FONT></td>");
    Put("<td width=\"10%\" bgcolor=\"#101010\"><FONT color=\"#FFFF00\"><b>性格</b></FONT></td>");
    Put("<td width=\"30%\" bgcolor=\"#906010\"><FONT color=\"#FFFF00\"><b>フォース(攻撃：防御：速さ)</b></FONT></td>");
    Put("<td width=\"40%\" bgcolor=\"#508050\"><FONT color=\"#FFFF00\"><b>特技Ⅰ：特技Ⅱ</b></FONT></td></tr>");
    return;
  }
  Put("<table border=\"1\" width=\"98%\" cellspacing=\"0\" cellpadding=\"2\">");
  Put("<tr align=center><td width=\"14%\" bgcolor=\"#106080\"><FONT color=\"#FFFF00\"><b>名前</b></FONT></td>");
  Put("<td width=\"6%\" bgcolor=\"#101010\"><FONT color=\"#FFFF00\"><b>性格</b></FONT></td>");
  Put("<td width=\"24%\" bgcolor=\"#906010\"><FONT color=\"#FFFF00\"><b>フォース(攻撃：防御：速さ)</b></FONT></td>");
  Put("<td width=\"28%\" bgcolor=\"#508050\"><FONT color=\"#FFFF00\"><b>特技Ⅰ：特技Ⅱ</b></FONT></td>");
  Put("<td width=\"28%\" bgcolor=\"#401080\"><FONT color=\"#FFFF00\"><b>武器名：威力：命中率+修正値<br>＜魔法効果＞</b></FONT></td></tr>");
}

void PutRow(const UnitRecord& c, i32 key, int mode) {
  Put("<tr align=center bgcolor=\"#");
  if (c.unitClass < std::size(kClassColours)) {
    AppendHtml(kClassColours[c.unitClass]);
  } else {
    PutUnknown();
  }
  Put("\"><td>");
  PutField(c.name);
  Put("</td><td>");
  if (c.unitClass == CLASS_KNIGHT) {
    AppendHtml("--");
  } else if (c.battles == 0) {
    AppendHtml("??");
  } else if (c.personality < std::size(kPersonalities)) {
    Put(kPersonalities[c.personality]);
  } else {
    PutUnknown();
  }
  Put("</td><td>");
  char numbers[128];
  // Each %3d pads to three places; the text closes the force cell and opens the skill cell.
  std::snprintf(numbers, sizeof numbers, "%3d　（%3d：%3d：%3d）</td><td>", key, c.totalAttack, c.totalDefence,
                c.totalSpeed);
  Put(numbers);
  PutSkill(c.skill1);
  Put("　：　");
  PutSkill(GetShownSecondSkill(&c));
  if (mode == 2) PutWeaponColumn(c);
  Put("</td>");
}

}  // namespace

int PrepareListEntry(const UnitRecord& unit, UnitRecord& copy, int mode) {
  // Works on a copy, so the stat changes below never touch the unit in g_units.
  std::memcpy(&copy, &unit, sizeof copy);
  // Mode 2 asks RecalcUnitStats to count the weapon; modes 0 and 1 leave it out.
  RecalcUnitStats(&copy, mode == 2);
  if (mode == 1 || mode == 2) {
    // Skill 26 scales by 20 on its own. Skills 27, 25 and 24 set the force-up state in that order,
    // so with several of them the last one checked, 24, wins, and a unit with none keeps the state
    // it had.
    if (HasSkill(copy, 26)) ScaleCombatStats(&copy, 20);
    if (HasSkill(copy, 27)) copy.state = UNIT_FORCEUP_OPENING;
    if (HasSkill(copy, 25)) copy.state = UNIT_FORCEUP_LOWHP;
    if (HasSkill(copy, 24)) copy.state = UNIT_FORCEUP_REVENGE;
    switch (copy.state) {
      case UNIT_FORCEUP_OPENING: ScaleCombatStats(&copy, 30); break;
      case UNIT_FORCEUP_LOWHP: ScaleCombatStats(&copy, 50); break;
      case UNIT_FORCEUP_REVENGE: ScaleCombatStats(&copy, 60); break;
      default: break;
    }
  }
  return RecomputeForceOfRecord(copy);
}

void AppendPartyTable(const ScoreList& list, int mode, int count, i64 total) {
  Put3("<b>合計フォース [ ", total, " ]</b>　");
  Put3("（", count, "人）<br>");
  PutTableHead(mode);
  UnitRecord scratch;
  // Stops at the end of the list or at the first zeroed entry.
  for (u32 i = 0; i < list.count() && list[i].item != 0; ++i) {
    const UnitRecord& unit = g_units[list[i].item];
    // Recomputes the unit for this mode, since the list keeps only its place and key.
    PrepareListEntry(unit, scratch, mode);
    PutRow(scratch, list[i].key, mode);
  }
  Put("</tr></table>");
}

int BuildPartyHtml(int slot) {
  ResetHtmlText();
  Put("<HTML><HEAD>");
  // The page is code page 932; said at the top, where browsers look for it.
  Put("<meta charset=\"Shift_JIS\">");
  Put("<style>");
  Put("h3 {color:#ffffee; background-color:#3C10A0; font: 16px Arial; padding: 0.2em}");
  Put("table {color:\"#ffffee\"; background-color:\"#303020\"; font: 12px Arial}");
  Put(kPartyPageTitle);
  Put("<body bgcolor=\"#040404\" text=\"#FFFFd0\" link=\"#ffff00\" vlink=\"#cccc00\" alink=\"#eeee00\">");
  Put("<BASEFONT size=\"3\">");
  // The address is quoted so that the attribute ends where it should.
  Put("<center><A href=\"");
  AppendHtmlName(kHomePageAddress);
  Put("\" target=\"_blank\" ><IMG SRC=");
  Put(kPartyLogoFile);
  Put(" ALT=\"公式ホームページへ\"></A><br>");
  Put3("<br>File.", slot + 1, "");
  Put("　Name [　");
  PutField(g_units[kHeroUnit].name);
  Put("　]");

  ScoreList list;
  // An allocation failure ends the build with -1 before any table is written.
  if (list.Alloc(kListItems) == -1) return -1;
  UnitRecord scratch;
  for (int mode = 0; mode < 3; ++mode) {
    // The list is zeroed for each mode so entries of the previous mode cannot remain.
    list.Zero();
    int count = 0;
    i64 total = 0;
    for (int place = 1; place <= kLastPlayerUnit; ++place) {
      // Free slots are left as zeroed entries and counted in neither count nor total.
      if (g_units[place].name[0] == '\0') continue;
      const int key = PrepareListEntry(g_units[place], scratch, mode);
      // The list index and the item are both the unit place, with this mode's FORCE as the sort
      // key.
      list[static_cast<u32>(place)] = {static_cast<std::uintptr_t>(place), key};
      ++count;
      total += key;
    }
    list.SortDescending(0, -1);
    Put("<h3><b>");
    Put(kListTitles[mode]);
    Put("</b></h3>");
    AppendPartyTable(list, mode, count, total);
  }
  Put("</center></BASEFONT></BODY></HTML>");
  list.Free();
  return 0;
}
