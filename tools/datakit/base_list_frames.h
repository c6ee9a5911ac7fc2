// Frames of the base picture that the company's lists draw: the empty-list notices of the offers,
// the shop and the armoury, and the formation screen's grid, cells, rows and small portraits.
#pragma once

#include <string>

#include "tools/datakit/kit_picture.h"

// Draws frame `number` of the base picture into *out and answers true when it is one of these.
bool MakeBaseListFrame(int number, KitFrame* out);

// The base's questions that the game draws a popup into (a recruit, a unit, a weapon): their text
// stands in the window's upper left, clear of the popup.
bool IsPopupQuestion(int message);
KitFrame PopupQuestionFrame(const std::string& text);
