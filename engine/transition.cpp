/*
 * Drives the blocking screen transitions through shared globals. BeginTransition resets the step,
 * and StepTransition runs one step of the current kind. RunTransition loops on the frame tick,
 * polling input and pumping messages between steps. However RunTransition returns, the frame
 * interval is put back and the per-row buffer is freed.
 */
#include "engine/transition.h"

#include <algorithm>

#include "engine/colour_tables.h"
#include "engine/display.h"
#include "engine/frame_step.h"
#include "engine/input.h"
#include "engine/message_pump.h"
#include "platform/clock.h"

SurfaceDesc g_transSurface;
u8 g_transKind = 0;
i16 g_transStep = 0;
const CK12* g_transImage = nullptr;
i32 g_transFrame = 0;
i32 g_transParam = 0;
ByteBuffer g_transRows;

namespace {

constexpr u16 kFastFinishKeys = kInRight | kInEsc | kInShift;

// Puts the frame interval back on every way out of a transition.
class IntervalRestore {
 public:
  IntervalRestore() : saved_(g_frameInterval) {}
  ~IntervalRestore() {
    SetFrameInterval(&saved_);
    g_transRows.Free();
  }
  IntervalRestore(const IntervalRestore&) = delete;
  IntervalRestore& operator=(const IntervalRestore&) = delete;

 private:
  u16 saved_;
};

}  // namespace

int TransitionSteps() {
  switch (g_transKind) {
    case kTransBandsIn:
    case kTransBandsOut:
    case kTransMelt:
    case kTransWave:
      return 32;
    case kTransFadeIn:
    case kTransFadeOut:
      return 17;
    case kTransDissolve:
    case kTransTintDissolve:
      return 9;
    case kTransWait:
      // The step counter is 16 bits wide.
      return std::clamp<i32>(g_transParam, 0, 32767);
    default:
      return 0;
  }
}

int IsTransitionDone() {
  // A kind above kTransWait never counts as done, while StepTransition answers 1 for it.
  if (g_transKind > kTransWait) return 0;
  return g_transStep >= TransitionSteps() ? 1 : 0;
}

void BeginTransition(const SurfaceDesc& surface, int kind) {
  g_transSurface = surface;
  g_transKind = static_cast<u8>(kind);
  g_transStep = 0;
}

int StepTransition() {
  if (g_transKind > kTransWait || IsTransitionDone()) return 1;
  const int s = g_transStep;
  switch (g_transKind) {
    case kTransBandsIn:
      FadeBands(s);
      break;
    case kTransBandsOut:
      // Bands out replays the band steps from 31 down to 0.
      FadeBands(31 - s);
      break;
    case kTransMelt:
      MeltStep(s, g_transSurface, g_screen);
      break;
    case kTransFadeIn:
    case kTransFadeOut: {
      // E.g. for a fade in, step 0 uses level 16 and step 16 uses level 0.
      const int level = g_transKind == kTransFadeIn ? 16 - s : s;
      const SurfaceDesc& r = g_transSurface;
      RemapRect(g_screen, r.x, r.y, r.width, r.height, g_lightRemap[level]);
      break;
    }
    case kTransDissolve:
      // The dissolves advance the step themselves.
      DissolveCopyStep(g_screen, g_transSurface, &g_transStep);
      return 0;
    case kTransTintDissolve:
      DissolveRemapStep(g_transSurface, &g_transStep, g_tintTables[4]);
      return 0;
    case kTransWave:
      WaveStep(s);
      break;
    default:
      break;
  }
  ++g_transStep;
  return 0;
}

int RunTransition(const SurfaceDesc& surface, int kind, TransitionCallback beforeStep, u16 ms,
                  TransitionCallback afterStep, const CK12* image, i32 frame, i32 parameter) {
  g_transImage = image;
  g_transFrame = frame;
  g_transParam = parameter;
  IntervalRestore restore;
  SetFrameInterval(&ms);
  // An out-of-range kind returns 0 after its interval was set; the restorer puts the old one back.
  if (kind < 0 || kind > kTransWait) return 0;

  const u32 height = surface.height > 0 ? static_cast<u32>(surface.height) : 0;
  if (kind == kTransMelt || kind == kTransWave) {
    // Melt keeps 4 bytes per row and wave 2, all zeroed before the first step.
    if (g_transRows.Alloc(height * (kind == kTransMelt ? 4 : 2)) == -1) return -1;
    g_transRows.Fill(0);
  }

  BeginTransition(surface, kind);
  int stepsRun = 0;
  bool fastFinish = false;
  if (!IsTransitionDone()) {
    for (;;) {
      if (!fastFinish) {
        PollInput();
        ConsumeClickLatches();  // a click is seen by one poll
        // A fast finish needs one step already shown. Once it is set, input is no longer polled.
        if ((g_inputKeys & kFastFinishKeys) && stepsRun > 0) fastFinish = true;
      }
      if (!fastFinish && !IsFrameDue()) {
        // While waiting for the tick it sleeps 1 ms and keeps messages flowing; a closing program
        // ends the run with -1.
        plat::SleepMs(1);
        if (PumpMessages() == -1) return -1;
        continue;
      }
      // The step is read before StepTransition, so both callbacks get the same number even when a
      // dissolve advances it itself.
      const i32 step = g_transStep;
      if (beforeStep) beforeStep(step);
      StepTransition();
      if (afterStep) afterStep(step);
      // In a fast finish nothing is presented during the loop; a single present follows it.
      if (!fastFinish && PresentFrame(1) == -1) return -1;
      ++stepsRun;
      if (IsTransitionDone()) break;
    }
    if (fastFinish && PresentFrame(1) == -1) return -1;
  }
  return 0;
}
