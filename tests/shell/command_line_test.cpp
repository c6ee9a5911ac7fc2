/*
 * Drives HandleCommandLine with the fake platform answering its message boxes. It checks which
 * lines start the game normally (0, launch mode 0), and which start a host (mode 1) or a client
 * (mode 2) and then end (-1). It also checks how the player name and the peer address are cut out
 * of the line and bounded.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/command_line.h"
#include "engine/strings.h"
#include "platform/fake/fake_platform.h"
#include "program/command_line.h"

namespace {

class CommandLineTest : public ::testing::Test {
 protected:
  // The globals HandleCommandLine writes are zeroed, so each test sees only what its own line
  // left.
  void SetUp() override {
    std::memset(g_playerName, 0, sizeof g_playerName);
    std::memset(g_peerIpText, 0, sizeof g_peerIpText);
    g_launchMode = 0;
  }
  plat::FakePlatform fake;
};

TEST_F(CommandLineTest, NormalStarts) {
  // None of these starts a host or a client: "/SV" in capitals, an unknown switch, and "/i" alone
  // all return 0.
  for (const char* line : {"", "hello", "/xx name", "/SV name", "/i"}) {
    EXPECT_EQ(HandleCommandLine(line), 0) << line;
    EXPECT_EQ(g_launchMode, 0) << line;
  }
}

TEST_F(CommandLineTest, HostTakesTheNameAfterOneSeparator) {
  // The queued Ok answers the box that HandleCommandLine shows before it returns -1.
  fake.answers.push_back(plat::BoxAnswer::Ok);
  // The single '_' after "/sv" is taken as the separator, so the name is "Alice".
  EXPECT_EQ(HandleCommandLine("/sv_Alice"), -1);
  EXPECT_EQ(g_launchMode, 1);
  EXPECT_STREQ(g_playerName, "Alice");
}

TEST_F(CommandLineTest, HostWithoutSavesSaysSoAndEnds) {
  fake.answers.push_back(plat::BoxAnswer::Ok);
  EXPECT_EQ(HandleCommandLine("/sv"), -1);
  EXPECT_STREQ(g_playerName, "");
  ASSERT_EQ(fake.boxes.size(), 1u);
}

TEST_F(CommandLineTest, NamesAreBoundedAtACharacterBoundary) {
  std::string line = "/sv ";
  line += std::string(90, 'a');
  // The two-byte character would take bytes 91 and 92. It is dropped whole rather than cut, which
  // leaves the 90 'a's.
  line += "\x83\x41";  // a two-byte character across the 91-byte limit
  line += std::string(200, 'b');
  fake.answers.push_back(plat::BoxAnswer::Ok);
  HandleCommandLine(line);
  EXPECT_EQ(std::strlen(g_playerName), 90u);

  // With single-byte characters only, the name is cut at kPlayerNameMax bytes.
  line = "/sv " + std::string(300, 'z');
  fake.answers.push_back(plat::BoxAnswer::Ok);
  HandleCommandLine(line);
  EXPECT_EQ(std::strlen(g_playerName), kPlayerNameMax);
}

TEST_F(CommandLineTest, ClientChecksTheAddress) {
  struct Case {
    const char* line;
    bool refused;
    const char* address;
    const char* name;
  };
  // The rows cover the address followed by a name, runs of extra spaces, a missing name, a missing
  // address, a host name, and a 43-character address that is refused.
  const Case cases[] = {
      {"/ip 127.0.0.1 Bob", false, "127.0.0.1", "Bob"},
      {"/ip   10.0.0.12    Carol", false, "10.0.0.12", "Carol"},
      {"/ip 127.0.0.1", false, "127.0.0.1", ""},
      {"/ip", true, "", ""},
      {"/ip host.example Bob", true, "host.example", "Bob"},
      {"/ip 1234567890123456789012345678901234567890123 Bob", true, "", "Bob"},
  };
  for (const Case& c : cases) {
    // Boxes from the previous row are cleared so that the count below sees only this row's boxes.
    fake.boxes.clear();
    fake.answers.push_back(plat::BoxAnswer::Ok);
    EXPECT_EQ(HandleCommandLine(c.line), -1) << c.line;
    EXPECT_EQ(g_launchMode, 2);
    // An accepted address goes on to the trade, whose own boxes (no partner there) may follow.
    std::size_t inputErrors = 0;
    // Counts only the boxes carrying that caption. The trade that an accepted address starts may
    // show other boxes.
    for (const plat::FakeBox& box : fake.boxes) inputErrors += box.caption == "入力エラー";
    EXPECT_EQ(inputErrors, c.refused ? 1u : 0u) << c.line;
    // Rows with an empty expected address skip this check. The refused host name still shows that
    // the text is copied before it is checked.
    if (std::strlen(c.address) > 0) {
      EXPECT_STREQ(g_peerIpText, c.address) << c.line;
    }
    EXPECT_STREQ(g_playerName, c.name) << c.line;
    // Answers this row left unused are dropped, so they cannot answer the next row's boxes.
    fake.answers.clear();
  }
}

}  // namespace
