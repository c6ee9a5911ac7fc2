#include "game/state/save_failure.h"

#include "engine/message_box.h"
#include "engine/strings.h"

void ShowSaveFailure() { ShowMessageBox(0, Cp932("SAVEに失敗しました。"), ProgramCaption()); }
