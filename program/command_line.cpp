/*
 * Parses a trade switch from the command line into the shared launch mode, player name and peer
 * address, then starts the host or client side of the trade.
 */
#include "program/command_line.h"

#include <string_view>

#include "engine/command_line.h"
#include "engine/dialog_texts.h"
#include "engine/dialogs.h"
#include "engine/message_box.h"
#include "engine/strings.h"
#include "game/trade/trade_session.h"

u8 g_launchMode = 0;
char g_playerName[128] = {};
char g_peerIpText[39] = {};

namespace {

// The next blank-separated word from `pos` on; empty at the end of the text.
std::string_view NextWord(std::string_view text, std::size_t* pos) {
  std::size_t i = *pos;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  const std::size_t start = i;
  while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
  *pos = i;
  return text.substr(start, i - start);
}

void KeepPlayerName(std::string_view name) { CopyBounded(g_playerName, kPlayerNameMax + 1, name); }

}  // namespace

int HandleCommandLine(const std::string& commandLine) {
  const std::string_view line(commandLine);
  if (line.empty() || line[0] != '/') {
    // A line that does not start with '/' means a normal start.
    g_launchMode = 0;
    return 0;
  }
  // After the switch comes one separator character, whatever it is.
  const std::string_view rest = line.size() > 4 ? line.substr(4) : std::string_view();
  if (line.substr(0, 3) == "/sv") {
    KeepPlayerName(rest);
    g_launchMode = 1;
    if (SelectAndLoadGameData() != -1) StartTradeHost();
    // -1 is returned even when no game data was chosen, so the program closes either way.
    return -1;
  }
  if (line.substr(0, 3) == "/ip") {
    std::size_t pos = 0;
    const std::string_view address = NextWord(rest, &pos);
    const std::string_view name = NextWord(rest, &pos);
    CopyBounded(g_peerIpText, sizeof g_peerIpText, address);
    KeepPlayerName(name);
    g_launchMode = 2;
    // An address of 39 characters or more was cut by the copy, so it is refused even when the cut
    // text would pass the check.
    if (address.size() >= sizeof g_peerIpText || CheckIpAddressText(g_peerIpText) != 0) {
      ShowMessageBox(0, Cp932(kInputErrorText), Cp932(kInputErrorCaption));
      return -1;
    }
    StartTradeClient(g_peerIpText);
    return -1;
  }
  // An unknown switch starts the game normally.
  return 0;
}
