// The ids of the base screen's buttons; unless said otherwise a button's picture is the frame of the
// base picture with its id.
#pragma once

#include "engine/types.h"

constexpr u16 kRecordsButton = 19;
constexpr u16 kSystemButton = 20;
constexpr u16 kFirstTab = 21;  // column sets 0..2
constexpr u16 kLastTab = 23;
constexpr u16 kPageBack = 24;
constexpr u16 kPageForward = 25;
constexpr u16 kCommandFrame = 26;  // the picture of every command button
constexpr u16 kFirstCommand = 27;  // list mode = id - 26
constexpr u16 kLastCommand = 42;
constexpr u16 kEndPhaseCommand = 42;
constexpr u16 kFirstGridCell = 192;  // the formation grid's 49 cells
constexpr u16 kLastGridCell = 240;
