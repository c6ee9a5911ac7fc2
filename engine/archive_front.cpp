// The front end of the archives: one open archive at a time, opened by name from the program folder.
#include <cstdlib>

#include "engine/archive.h"
#include "engine/ck12.h"
#include "engine/message_box.h"
#include "engine/message_dialog.h"
#include "engine/paths.h"
#include "engine/strings.h"
#include "engine/surface.h"

// g_archiveName is cleared by every close and set only after a successful open, so an empty name
// means no archive opened through OpenArchive is current.
Archive g_archive;
std::string g_archiveName;

namespace {

const char kLoadFailedText[] = "LOADに失敗しました。 又はバージョンが違います。";

// Archive names are compared through copies upper-cased by UpperCaseAscii, so "data.arc" and
// "DATA.ARC" count as the same archive.
std::string UpperCopy(const std::string& text) {
  std::string copy = text;
  UpperCaseAscii(copy.data());
  return copy;
}

// Closes the archive on every return when this call opened it.
struct CloseIfOpened {
  bool opened = false;
  ~CloseIfOpened() {
    if (opened) CloseArchive();
  }
};

}  // namespace

// Closes the current archive first, even one of the same name, so at most one is ever open. The
// name is recorded only on success. With quiet set, a failure answers -1 with no message.
int OpenArchive(const std::string& name, bool quiet) {
  if (!g_archiveName.empty()) CloseArchive();
  const std::string path = MakeDataPath(name);
  if (g_archive.Open(path, 2) == 0) {
    g_archiveName = name;
    return 0;
  }
  if (!quiet) {
    const std::string text =
        path + Cp932(" が見つかりません\n又はバージョンが違います\n強制的に終了します。");
    ShowMessageBox(0x20, text, ProgramCaption());
  }
  return -1;
}

void CloseArchive() {
  g_archive.Close();
  g_archiveName.clear();
}

// Reuses the open archive when its name matches, otherwise opens archiveName for this read only. A
// missing file shows the load-failed message; other failures are silent. On success the buffer
// takes ownership of the block from ReadFile and frees whatever it held before.
int ReadArchiveFile(const char* path, ByteBuffer& buffer, const std::string& archiveName) {
  CloseIfOpened guard;
  if (!g_archive.IsOpen() || g_archiveName.empty() || UpperCopy(g_archiveName) != UpperCopy(archiveName)) {
    if (OpenArchive(archiveName, false) == -1) return -1;
    guard.opened = true;
  }
  u8* data = nullptr;
  u32 size = 0;
  const int result = g_archive.ReadFile(path, &data, &size);
  if (result == kArchiveNotFound) {
    ShowMessageBoxF("%s", Cp932(kLoadFailedText).c_str());
    return -1;
  }
  if (result != kArchiveReadOk) return -1;
  buffer.AttachOwned(data, size);
  return 0;
}

// Answers 0 only when Write answers 1 and Close answers 0. Close runs even after a failed write,
// and the read bytes are freed when data leaves scope.
int ExtractArchiveFile(const char* path, const std::string& destination, const std::string& archiveName) {
  ByteBuffer data;
  if (ReadArchiveFile(path, data, archiveName) == -1) return -1;
  File out;
  if (out.Open(destination, 4) != 0) return -1;
  const bool written = out.Write(data.data(), data.size()) == 1;
  const bool closed = out.Close() == 0;
  return written && closed ? 0 : -1;
}

// Unlike ReadArchiveFile, this uses whatever archive is open without comparing names. Only when
// none is open does it open archiveName for this call.
int LoadK12FromArchive(const char* path, CK12& image, const std::string& archiveName) {
  CloseIfOpened guard;
  if (!g_archive.IsOpen()) {
    if (OpenArchive(archiveName, false) == -1) return -1;
    guard.opened = true;
  }
  u8* data = nullptr;
  u32 size = 0;
  const int result = g_archive.ReadFile(path, &data, &size);
  // Load owns data from here on and frees it if it refuses the picture. A refused picture, like a
  // missing file or any other result except kArchiveReadFailed, falls through to the message.
  if (result == kArchiveReadOk && image.Load(data, size) == 0) return 0;
  if (result == kArchiveReadFailed) return -1;
  ShowMessageDialogF("%s", Cp932(kLoadFailedText).c_str());
  return -1;
}
