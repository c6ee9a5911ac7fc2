// The launcher: one modal dialog that starts game I, game II or the tools edition from the GMDATA
// folder below the launcher, or opens the sound-track page. It remembers the last choice in a
// one-byte settings file beside itself and runs as a single instance.
#pragma once

#include <string>

#include "engine/types.h"

struct LauncherEntry {
  const char* fileName;     // the program's name as the path rule takes it, or the page's path
  const char* radioText;    // UTF-8
  const char* description;  // UTF-8, shown in the text box while the entry is chosen
  int radioId;
};

inline constexpr int kLauncherEntryCount = 4;
extern const LauncherEntry g_launcherEntries[kLauncherEntryCount];
extern i32 g_menuEntryCount;

// Dialog 103 and its controls.
inline constexpr int kLauncherDialog = 103;
inline constexpr int kStartButton = 1;
inline constexpr int kCloseButton = 2;
inline constexpr int kFirstRadio = 1000;
inline constexpr int kDescription = 1007;
inline constexpr int kHomePageButton = 1009;
inline constexpr int kManualButton = 1010;

// The settings byte: bits 3..6 hold the index of the last chosen entry, the other bits are kept.
extern u8 g_menuSettings;
// The dialog's working copy of the settings byte.
extern u8 g_menuSelection;
// 255 while nothing was started (and after "閉じる"), 1 once something was started.
extern u8 g_menuResult;
// The launcher's own folder with its trailing separator.
extern std::string g_launcherFolder;

inline constexpr const char* kSettingsFile = "kmenu_sys.dat";
inline constexpr const char* kLauncherMutex = "hTLKKestrel_MENU";
inline constexpr const char* kGamesMutex = "hTLKKestrel_1_2";

// The launcher's entry: answers 0.
int LauncherMain(const std::string& commandLine);
// 1 when another launcher runs; else takes the launcher's lock and answers 0; -1 (reported) when the
// lock's file cannot serve.
int AcquireInstanceMutex();

// The settings file: read (missing or unreadable: 0, and the file is written with 0) and written
// ("SAVEに失敗しました。" when that fails).
u8 LoadMenuSettings();
void SaveMenuSettings(u8 byte);
// The index the byte stores (bits 3..6).
int MenuIndex(u8 byte);

// The dialog on the byte; afterwards the byte holds the dialog's copy. 1 when something was
// started, else -1.
int RunLauncherMenu(u8* settingsByte);
// What "ゲーム開始" does for the entry: refuses while a game runs, else starts the game or opens the
// page. 1 when something was started, 0 when not (the user was told why).
int StartLauncherEntry(int index);

// Path rule of the launcher: a name whose text after the first '.' is "exe" lies in the subfolder
// GMDATA of the launcher folder, any other name in the launcher folder.
std::string MakeLauncherPath(const std::string& fileName);
// The file that runs for a program path: our programs carry no ".exe".
std::string ProgramFileOf(const std::string& path);

// An OK message box under the launcher's caption (text in code page 932).
void ShowLauncherMessage(const std::string& text);
