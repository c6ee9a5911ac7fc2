// The one message of a save that could not be written.
#pragma once

// Shows "SAVEに失敗しました。" under the program caption.
void ShowSaveFailure();
