// What differs between the programs built from this tree: texts and the data files they require.
// Each program links exactly one definition of g_edition.
#pragma once

struct EditionSettings {
  const char* windowTitle;    // UTF-8
  const char* programCaption; // caption of the program's message boxes, UTF-8
  const char* versionText;    // shown by the version box
  const char* requiredFiles[3];  // data files that must lie beside the program, in check order
  const char* refusalText;    // shown when one of them is missing, UTF-8
  const char* effectArchive;  // where a sound effect is read from when no archive is open
  // Titles of the dialogs (UTF-8); the system dialog takes the window title.
  const char* optionDialogTitle;      // replaced by "caption Ver version" when it opens
  const char* messageDialogTitle;
  const char* messageDialogOpenTitle;  // set when the message dialog opens, or nullptr to keep it
  const char* dataSelectDialogTitle;
};

extern const EditionSettings g_edition;
