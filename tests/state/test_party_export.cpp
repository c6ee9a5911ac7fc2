// The party page: names written safely, the page against a golden copy, what the parser of a
// browser sees in it, the force-up of the lists, and the files the export writes or fails to write.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/archive.h"
#include "engine/home_page.h"
#include "engine/paths.h"
#include "game/state/html_text.h"
#include "game/state/party_export.h"
#include "platform/fake/fake_platform.h"
#include "platform/text.h"
#include "state_fixture.h"
#include "tests/engine/archive_builder.h"

namespace {

const std::string kLogoBytes = "GIF89a logo";

std::string FixturePath(const std::string& name) {
  const char* root = std::getenv("KESTREL_TEST_DATA");
  return std::string(root ? root : "tests/fixtures") + "/party_page/" + name;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string In(const TempFolder& folder, const std::string& name = "") { return folder.path().string() + "/" + name; }
std::string ReadIn(const TempFolder& folder, const std::string& name) { return ReadAll(In(folder, name)); }

class PartyExport : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    savedFolder_ = g_programFolder;
    g_programFolder = In(folder);
    WriteArchive({{"Data3\\k2_logo.gif", kLogoBytes, 0}});
    for (int i = 1; i <= kLastPlayerUnit; ++i) std::memset(&g_units[i], 0, sizeof g_units[i]);
    // The hero, a shooter who has fought, and a warrior who has not.
    UnitRecord& hero = MakeUnit(1, 40, 30, 20);
    std::strcpy(hero.name, Cp932("アラン").c_str());
    hero.skill1 = 3;
    UnitRecord& shooter = MakeUnit(2, 50, 20, 30);
    std::strcpy(shooter.name, "Bo<b>");
    shooter.unitClass = CLASS_SHOOTER;
    shooter.personality = 1;
    shooter.battles = 4;
    shooter.skill1 = 26;
    shooter.skill2 = 24;
    std::strcpy(shooter.weapon.name, "Bow&\"Co\"");
    shooter.weapon.attack = 12;
    shooter.weapon.hit = 80;
    shooter.weapon.effect = 16;
    UnitRecord& warrior = MakeUnit(3, 20, 20, 10);
    std::strcpy(warrior.name, "Cy & \"D\"");
    warrior.unitClass = CLASS_WARRIOR;
    warrior.skill1 = -5;
  }
  void TearDown() override {
    CloseArchive();
    ResetHtmlText();
    g_programFolder = savedFolder_;
  }
  void WriteArchive(const std::vector<TestEntry>& entries) {
    WriteBytes(In(folder, "data3.qz7"), ArchiveBytes(BuildTestArchive(entries)));
  }

  plat::FakePlatform platform;
  TempFolder folder{"kestrel_party"};
  std::string savedFolder_;
};

TEST(HtmlName, EscapesAndCutsNames) {
  struct Row {
    std::string field;
    std::string written;
  } rows[] = {
      {"plain", "plain"},
      {"a<b>&\"c\"", "a&lt;b&gt;&amp;&quot;c&quot;"},
      {"'single'", "'single'"},
      {std::string("ab\0<hidden", 10), "ab"},                  // the NUL ends the name
      {"\x95\x5C<", "\x95\x5C&lt;"},                           // a trail byte 0x5C is not a separator
      {"ok\x82", "ok"},                                        // a lead byte without its second byte
      {"\x82\xA0\x82", "\x82\xA0"},
      {"\x81", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.written);
    ResetHtmlText();
    AppendHtmlName(row.field);
    EXPECT_EQ(g_htmlText, row.written);
  }
}

TEST_F(PartyExport, AFieldIsReadOnlyToItsWidth) {
  // A name that fills its field without a terminator runs into the HP byte behind it.
  std::memset(g_units[2].name, 'N', sizeof g_units[2].name);
  g_units[2].hp = '!';
  ASSERT_EQ(BuildPartyHtml(0), 0);
  EXPECT_NE(g_htmlText.find(std::string(19, 'N') + "</td>"), std::string::npos);
  EXPECT_EQ(g_htmlText.find(std::string(19, 'N') + "!"), std::string::npos);
}

TEST_F(PartyExport, IdsOutsideTheirTablesShowAsUnknown) {
  const std::string kUnknown = "???";
  struct Row {
    const char* what;
    void (*change)(UnitRecord& unit);
    std::string shown;  // in the unit's row of list C
  } rows[] = {
      {"a monster's personality beyond the four texts",
       [](UnitRecord& u) {
         u.unitClass = CLASS_MONSTER;
         u.personality = 7;
         u.battles = 1;
       },
       "&quot;D&quot;</td><td>" + kUnknown + "</td>"},
      {"a second skill beyond the skill table",
       [](UnitRecord& u) {
         u.skill1 = 1;
         u.skill2 = 40;
       },
       Cp932("　：　") + kUnknown + "</td>"},
      {"a weapon's magic effect beyond the effect table",
       [](UnitRecord& u) {
         std::strcpy(u.weapon.name, "Axe");
         u.weapon.effect = 200;
         u.weapon.power = 9;
       },
       Cp932("＜") + kUnknown + Cp932("＞")},
  };
  const UnitRecord plain = g_units[3];
  const std::string name = "Cy &amp; &quot;D&quot;";
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    g_units[3] = plain;
    r.change(g_units[3]);
    ASSERT_EQ(BuildPartyHtml(0), 0);
    const std::size_t at = g_htmlText.rfind(name);
    ASSERT_NE(at, std::string::npos);
    const std::size_t start = g_htmlText.rfind("<tr", at);
    const std::string row = g_htmlText.substr(start, g_htmlText.find("<tr", at) - start);
    EXPECT_NE(row.find(r.shown), std::string::npos) << row;
  }
}

TEST_F(PartyExport, PageMatchesTheGoldenCopy) {
  ASSERT_EQ(BuildPartyHtml(1), 0);
  const std::string golden = ReadAll(FixturePath("golden.htm"));
  if (std::getenv("KESTREL_WRITE_GOLDEN")) std::ofstream(FixturePath("golden.htm"), std::ios::binary) << g_htmlText;
  EXPECT_EQ(g_htmlText, golden);
}

// A browser takes the character set from a meta element within the page's first 1024 bytes, and
// guesses (wrongly, outside Japanese locales) for the bytes it reads before.
TEST_F(PartyExport, TheHeadSaysThePageIsShiftJis) {
  ASSERT_EQ(BuildPartyHtml(1), 0);
  const std::string declaration = "<HTML><HEAD><meta charset=\"Shift_JIS\"><style>";
  EXPECT_EQ(g_htmlText.substr(0, declaration.size()), declaration);
  EXPECT_EQ(g_htmlText.find("charset", declaration.size()), std::string::npos);
  const auto firstNonAscii = std::find_if(g_htmlText.begin(), g_htmlText.end(), [](char c) { return (c & 0x80) != 0; });
  EXPECT_GT(firstNonAscii - g_htmlText.begin(), static_cast<std::ptrdiff_t>(declaration.size()));
}

TEST_F(PartyExport, BrowsersParseTheNamesAsText) {
  ASSERT_EQ(WriteHtmlFile(In(folder, "html/km2_1.htm"), 0), 0);
  const std::string command = "python3 '" + FixturePath("check_page.py") + "' '" + In(folder, "html/km2_1.htm") +
                              "' '" + kHomePageAddress + "' 'Bo<b>' 'Cy & \"D\"' アラン";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  EXPECT_EQ(ReadIn(folder, "html/k2_logo.gif"), kLogoBytes);
}

TEST_F(PartyExport, ForceUpOfTheLists) {
  struct Row {
    int skill1, skill2, state, mode;
    int attack, defence, speed;
  } rows[] = {
      {26, 24, 0, 0, 50, 20, 30},   // list A: the plain totals
      {26, 24, 0, 1, 96, 38, 57},   // +20 % (60, 24, 36), then +60 % of those
      {0, 27, 0, 1, 65, 26, 39},    // opening +30 %
      {25, 0, 0, 1, 75, 30, 45},    // low HP +50 %
      {27, 24, 0, 1, 80, 32, 48},   // the last skill that applies stands: revenge
      {1, 2, UNIT_FORCEUP_LOWHP, 1, 75, 30, 45},  // a force-up state of its own counts too
      {-26, 0, 0, 1, 50, 20, 30},   // a dormant skill gives nothing
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.skill1 << "/" << r.skill2 << " mode " << r.mode);
    UnitRecord unit = MakeUnit(5, 50, 20, 30);
    unit.skill1 = static_cast<i8>(r.skill1);
    unit.skill2 = static_cast<i8>(r.skill2);
    unit.battleKills = 0;
    unit.kills = 0;
    unit.state = static_cast<u8>(r.state);
    UnitRecord copy;
    const int force = PrepareListEntry(unit, copy, r.mode);
    EXPECT_EQ(copy.totalAttack, r.attack);
    EXPECT_EQ(copy.totalDefence, r.defence);
    EXPECT_EQ(copy.totalSpeed, r.speed);
    EXPECT_EQ(force, r.attack + r.defence + r.speed);
  }
}

TEST_F(PartyExport, ExportWritesTheSlotsPageAndAsks) {
  struct Row {
    int slot;
    plat::BoxAnswer answer;
    int result;
    const char* page;
  } rows[] = {
      {0, plat::BoxAnswer::Yes, 1, "html/km2_1.htm"},
      {2, plat::BoxAnswer::No, 0, "html/km2_3.htm"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.page);
    platform.boxes.clear();
    platform.answers = {r.answer};
    EXPECT_EQ(ExportPartyHtml(r.slot), r.result);
    EXPECT_EQ(std::string(g_exportPath), In(folder, r.page));
    EXPECT_NE(ReadIn(folder, r.page).find("File." + std::to_string(r.slot + 1)), std::string::npos);
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].type, 0x41);
    EXPECT_EQ(platform.boxes[0].text, In(folder, r.page) +
                                          "\r\n↑へ部隊リストを保存しました\r\nファイルの内容を表示しますか？");
    EXPECT_TRUE(g_htmlText.empty());
  }
}

TEST_F(PartyExport, FailuresAreReported) {
  struct Row {
    const char* what;
    bool archive, logo, folderIsFile;
    size_t boxes;
  } rows[] = {
      {"the page cannot be written", true, true, true, 1},
      {"the logo is not in the archive (and the archive's box)", true, false, false, 2},
      {"no archive (its own box only)", false, false, false, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    TempFolder own("kestrel_party");
    g_programFolder = In(own);
    if (r.archive) {
      std::vector<TestEntry> entries = {{"Data3\\ver.txt", "4 0", 0}};
      if (r.logo) entries.push_back({"Data3\\k2_logo.gif", kLogoBytes, 0});
      WriteBytes(In(own, "data3.qz7"), ArchiveBytes(BuildTestArchive(entries)));
    }
    if (r.folderIsFile) std::ofstream(In(own, "html")) << "a file where the folder should be";
    platform.boxes.clear();
    platform.answers.clear();
    EXPECT_EQ(ExportPartyHtml(0), -1);
    ASSERT_EQ(platform.boxes.size(), r.boxes);
    const bool failureBox = platform.boxes.back().text == "HTMLファイルの保存に失敗しました";
    EXPECT_EQ(failureBox, r.archive);
  }
}

// A page path longer than g_exportPath holds is refused with the failure box: cut to fit, it would
// name a file beside the program's folder, put the logo into its parent and be given to the browser.
TEST_F(PartyExport, APathThatDoesNotFitIsRefused) {
  const std::string page = "html/km2_1.htm";
  struct Row {
    std::size_t length;  // of the page's path
    bool written;
  } rows[] = {{258, true}, {259, true}, {260, false}, {261, false}, {400, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.length);
    TempFolder own("kestrel_party");
    // A program folder of folders whose names make the page's path exactly r.length bytes long.
    std::string programFolder = In(own);
    for (std::size_t left = r.length - programFolder.size() - page.size(); left > 0;) {
      const std::size_t part = left <= 201 ? left : left - 201 >= 2 ? 201 : 199;
      programFolder += std::string(part - 1, 'p') + "/";
      left -= part;
    }
    std::filesystem::create_directories(programFolder);
    WriteBytes(programFolder + "data3.qz7", ArchiveBytes(BuildTestArchive({{"Data3\\k2_logo.gif", kLogoBytes, 0}})));
    g_programFolder = programFolder;
    platform.boxes.clear();
    platform.answers = {plat::BoxAnswer::Yes};
    ASSERT_EQ((programFolder + page).size(), r.length);

    EXPECT_EQ(ExportPartyHtml(0), r.written ? 1 : -1);
    ASSERT_EQ(platform.boxes.size(), 1u);
    std::vector<std::string> written;
    for (const auto& item : std::filesystem::recursive_directory_iterator(own.path())) {
      if (item.is_regular_file() && item.path().filename() != "data3.qz7") written.push_back(item.path().string());
    }
    if (r.written) {
      EXPECT_EQ(std::string(g_exportPath), programFolder + page);
      EXPECT_EQ(written.size(), 2u);  // the page and the logo
      EXPECT_EQ(ReadAll(programFolder + "html/k2_logo.gif"), kLogoBytes);
    } else {
      EXPECT_EQ(platform.boxes[0].text, "HTMLファイルの保存に失敗しました");
      EXPECT_TRUE(written.empty()) << written[0];
    }
  }
}

}  // namespace
