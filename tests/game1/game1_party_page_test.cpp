// Game I's party page: its own file name, title element and logo, the logo copied out of data.qz7.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/archive.h"
#include "engine/paths.h"
#include "game/state/html_text.h"
#include "game/state/party_export.h"
#include "platform/fake/fake_platform.h"
#include "tests/engine/archive_builder.h"
#include "tests/state/state_fixture.h"

namespace {

// These bytes sit only in data.qz7. A copied html/k_logo.gif equal to them shows the logo came
// from that archive and not from data3.qz7.
const std::string kLogoBytes = "GIF89a game one";

// Points the program folder at a temporary folder and puts the old one back on teardown, after
// closing the archive and resetting the HTML text.
class Game1PartyPage : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    savedFolder_ = g_programFolder;
    g_programFolder = In("");
    // A data3.qz7 with other bytes beside it: the logo must come from data.qz7.
    WriteBytes(folder.path() / "data.qz7", ArchiveBytes(BuildTestArchive({{"Data\\k_logo.gif", kLogoBytes, 0}})));
    WriteBytes(folder.path() / "data3.qz7",
               ArchiveBytes(BuildTestArchive({{"Data3\\k_logo.gif", "wrong", 0}, {"Data3\\k2_logo.gif", "wrong", 0}})));
  }
  void TearDown() override {
    CloseArchive();
    ResetHtmlText();
    g_programFolder = savedFolder_;
  }
  // Joins the temporary folder's path and a name with "/".
  std::string In(const std::string& name) const { return folder.path().string() + "/" + name; }
  std::string Read(const std::string& name) const {
    std::ifstream in(In(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  plat::FakePlatform platform;
  TempFolder folder{"kestrel_game1_party"};
  std::string savedFolder_;
};

// Slot index 2 gives the file html/km1_3.htm. The page opens with a Shift_JIS header, holds the
// title in CP932 and the k_logo.gif image, and has no k2_logo. No km2 page is written, and the
// export still returns 0 with the platform's box answered No.
TEST_F(Game1PartyPage, TheSlotsPageIsKm1WithTheGameOneLogoBesideIt) {
  platform.answers = {plat::BoxAnswer::No};
  EXPECT_EQ(ExportPartyHtml(2), 0);
  EXPECT_EQ(std::string(g_exportPath), In("html/km1_3.htm"));
  const std::string page = Read("html/km1_3.htm");
  EXPECT_EQ(page.rfind("<HTML><HEAD><meta charset=\"Shift_JIS\"><style>", 0), 0u);
  EXPECT_NE(page.find(Cp932("</style><TITLE>ケストレルムーア ～星海の秘宝～</TITLE></HEAD>")), std::string::npos);
  EXPECT_NE(page.find("<IMG SRC=k_logo.gif "), std::string::npos);
  EXPECT_EQ(page.find("k2_logo"), std::string::npos);
  EXPECT_EQ(Read("html/k_logo.gif"), kLogoBytes);
  EXPECT_FALSE(std::filesystem::exists(In("html/km2_3.htm")));
}

}  // namespace
