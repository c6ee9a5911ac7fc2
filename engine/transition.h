// Blocking screen transitions: RunTransition plays one of nine kinds step by step on the frame tick,
// at its own frame interval, and returns when the kind has run its steps. A right click, Esc or
// Shift after the first step runs the remaining steps at once and shows only the last picture.
#pragma once

#include "engine/byte_buffer.h"
#include "engine/surface.h"
#include "engine/types.h"

class CK12;

enum TransitionKind : int {
  kTransBandsIn = 0,     // 32 steps: each 16-row band brightens from its top
  kTransBandsOut = 1,    // 32 steps: the same backwards
  kTransMelt = 2,        // 32 steps: the transition surface opens onto the screen from the middle
  kTransFadeIn = 3,      // 17 steps: the screen's rectangle through light levels 16 down to 0
  kTransFadeOut = 4,     // 17 steps: light levels 0 up to 16
  kTransDissolve = 5,    // 9 steps: the transition surface copied onto the screen a ninth a step
  kTransTintDissolve = 6,  // 9 steps: a ninth a step through tint table 4
  kTransWave = 7,        // 32 steps: a picture drawn with a calming sideways wave
  kTransWait = 8,        // `parameter` steps, nothing drawn
};

// Called with the step number before the step runs; the answer is not used.
using TransitionCallback = i32 (*)(i32 step);

extern SurfaceDesc g_transSurface;
extern u8 g_transKind;
extern i16 g_transStep;
extern const CK12* g_transImage;
extern i32 g_transFrame;
extern i32 g_transParam;
// Per row of the transition surface: the melt's left and right seams, or the wave's shifts.
extern ByteBuffer g_transRows;

extern const u8 g_dissolveCellX[9];
extern const u8 g_dissolveCellY[9];

// 0, or -1 when the program is closing or memory runs out. The frame interval is the same on
// return as before. A kind above 8 runs no step.
int RunTransition(const SurfaceDesc& surface, int kind, TransitionCallback beforeStep, u16 ms,
                  TransitionCallback afterStep = nullptr, const CK12* image = nullptr, i32 frame = 0,
                  i32 parameter = 0);
void BeginTransition(const SurfaceDesc& surface, int kind);
// One step of the current kind; 1 when its steps were already all done, else 0.
int StepTransition();
int IsTransitionDone();
// The number of steps of the current kind (0 for a kind above 8).
int TransitionSteps();

// The step functions.
void FadeBands(int step);
void FadeBandRows(u8* first, i32 rowLength, i32 pitch, i32 rowStep, int step);
void RemapRowByFadeLevel(int level, i32 count, u8* bytes);
void MeltStep(int step, const SurfaceDesc& source, const SurfaceDesc& destination);
void WaveStep(int step);
// Each handles the cell of the 3x3 pixel grid that the step names and advances the step: 1 after the
// last step, -1 for a step outside 0..8, else 0.
int DissolveCopyStep(const SurfaceDesc& destination, const SurfaceDesc& source, i16* step);
int DissolveRemapStep(const SurfaceDesc& surface, i16* step, const u8* table);
