// The one message of a save that could not be written.
#pragma once

// Shows "SAVEに失敗しました。" in the game's message dialog (from any thread).
void ShowSaveFailure();
