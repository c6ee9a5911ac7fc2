// The hand pointer of the base sheet (frame 45): the pointer of the help pages and the marker that
// asks for a click. The screens draw it 16 pixels left of and 20 above the spot it points at, and
// bob it downward, so the hand points down with its fingertip at (16, 20): each bob is a tap.
#pragma once

#include "tools/datakit/kit_picture.h"

constexpr int kHandTipX = 16;
constexpr int kHandTipY = 20;

KitFrame HandPointer();
