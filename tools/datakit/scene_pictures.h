// The scene pictures of the stand-in data: the maker's logo, the title with its two buttons, each
// scene's cursor, the message window's frame and buttons and the numbered message pictures.
#pragma once

#include <string>
#include <vector>

#include "engine/types.h"
#include "tools/datakit/cursor_pictures.h"
#include "tools/datakit/kit_picture.h"

// The game a picture belongs to: game I's titles differ from game II's.
enum KitGame : int { kKitGameOne = 1, kKitGameTwo = 2 };

// The banks of message pictures (the *_mboxT pictures).
enum MessageBank : int {
  kBankFileSelect,  // sel_file_mboxT
  kBankSelect,      // select_mboxT
  kBankBase,        // mati_mboxT
  kBankDungeon,     // DG_mboxT
};

std::vector<u8> MakeLogoPicture();
std::vector<u8> MakeTitlePicture(KitGame game);
// The message window: frame 0 the window, frame 1 the OK and Yes button, frame 2 the No button.
std::vector<u8> MakeMessageWindow(int ramp);
std::vector<u8> MakeMessagePictures(MessageBank bank);
// The dungeon's bank (DG_mboxT) of a game: its message 3 lists the controls of the floor.
constexpr int kDungeonControlsMessage = 3;
std::vector<u8> MakeDungeonMessagePictures(KitGame game);
// One message picture: the lines of the text (separated by '\n') centred in the window.
KitFrame MessagePictureFrame(const std::string& text);

// The makers as the kit's table takes them.
template <int Game>
std::vector<u8> MakeTitle() {
  return MakeTitlePicture(static_cast<KitGame>(Game));
}
template <int Ramp>
std::vector<u8> MakeCursor() {
  return MakeCursorPicture(Ramp);
}
template <int Ramp>
std::vector<u8> MakeMbox() {
  return MakeMessageWindow(Ramp);
}
template <int Bank>
std::vector<u8> MakeMboxT() {
  return MakeMessagePictures(static_cast<MessageBank>(Bank));
}
template <int Game>
std::vector<u8> MakeDungeonMboxT() {
  return MakeDungeonMessagePictures(static_cast<KitGame>(Game));
}
