/*
 * Shows the save-failure text, converted with Cp932, through a "%s" format.
 */
#include "game/state/save_failure.h"

#include "engine/message_dialog.h"
#include "engine/strings.h"

void ShowSaveFailure() { ShowMessageDialogF("%s", Cp932("SAVEに失敗しました。").c_str()); }
