// Writing the party page beside the program and offering to show it.
#include "game/state/party_export.h"

#include <cstdio>
#include <cstring>

#include "engine/archive.h"
#include "engine/file.h"
#include "engine/message_box.h"
#include "engine/message_pump.h"
#include "engine/paths.h"
#include "engine/sound.h"
#include "engine/strings.h"
#include "game/state/html_text.h"
#include "game/state/party_export_names.h"
#include "platform/files.h"

char g_exportPath[260] = {};

namespace {

void ShowHtmlFailure() { ShowMessageBox(0, Cp932("HTMLファイルの保存に失敗しました"), ProgramCaption()); }

int WritePage(const std::string& path, const std::string& folder, int slot) {
  if (ExtractArchiveFile(kPartyLogoEntry, folder + kPartyLogoFile, kPartyLogoArchive) == -1) return -1;
  if (BuildPartyHtml(slot) == -1 || g_htmlText.empty()) return -1;
  File page;
  if (page.Open(path, 4) != 0) return -1;
  // A page that did not reach the disk whole is reported like any other failure.
  const bool written = page.Write(g_htmlText.data(), static_cast<u32>(g_htmlText.size())) == 1;
  const bool closed = page.Close() == 0;
  return written && closed ? 0 : -1;
}

}  // namespace

int WriteHtmlFile(const std::string& path, int slot) {
  ResetHtmlText();
  const std::size_t separator = path.find_last_of("/\\");
  const std::string folder = separator == std::string::npos ? std::string() : path.substr(0, separator + 1);
  if (!folder.empty()) plat::MakeDirectory(folder);  // an existing folder is fine
  if (OpenArchive(kPartyLogoArchive, false) == -1) return -1;
  const int result = WritePage(path, folder, slot);
  CloseArchive();
  if (result == -1) {
    ShowHtmlFailure();
    return -1;
  }
  return 0;
}

int ExportPartyHtml(int slot) {
  char name[32];
  std::snprintf(name, sizeof name, kPartyPageName, slot + 1);
  // A path cut to fit would name another file, in another folder.
  const std::string path = plat::ResolvePath(MakeDataPath(name));
  if (path.size() >= sizeof g_exportPath) {
    ShowHtmlFailure();
    return -1;
  }
  std::memcpy(g_exportPath, path.c_str(), path.size() + 1);
  if (WriteHtmlFile(g_exportPath, slot) == -1) return -1;
  if (PumpMessages() == -1) return -1;
  ResetHtmlText();
  std::string text(g_exportPath);
  text += Cp932("\r\n↑へ部隊リストを保存しました\r\nファイルの内容を表示しますか？");
  if (ShowMessageBox(0x41, text, ProgramCaption()) == 0) return 1;
  PlaySe(2, 0);
  return 0;
}
