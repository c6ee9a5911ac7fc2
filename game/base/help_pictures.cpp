// Help pictures: drawn bottom-aligned in the help strip, or shown as a page that waits for a click;
// the tutorial of a new game and the blinking menu entry.
#include "engine/ck12.h"
#include "engine/cursor.h"
#include "engine/display.h"
#include "engine/frame_step.h"
#include "engine/input.h"
#include "engine/message_pump.h"
#include "engine/sound.h"
#include "engine/surface.h"
#include "engine/text_draw.h"
#include "engine/transition.h"
#include "engine/window_main.h"
#include "game/base/base_scene.h"
#include "game/base/base_sounds.h"
#include "game/base/help_widgets.h"
#include "platform/clock.h"

namespace {

constexpr int kClickMarkerFrame = 45;  // of the scene picture
// The click marker bobs down by these offsets over a 7-frame cycle.
constexpr i8 kMarkerBob[7] = {0, 1, 2, 3, 4, 5, 2};
#if KESTREL_GAME != 1
constexpr int kFirstTutorialPage = 98;  // of the scene picture, four pages
constexpr int kTutorialPages = 4;
#endif
// These keys close a page, but only after its first 7 frames.
constexpr u16 kCloseKeys = kInRight | kInShift | kInSpace | kInEnter | kInEsc;

// Waits for the next frame tick; 0, or -1 when the program is closing.
}  // namespace

void DrawHelpPicture(const CK12& image, const SurfaceDesc& surface, i32 picture, int hidden) {
  // A hidden page, an empty bank, a negative number or a missing frame draws nothing. Otherwise
  // the picture sits on the screen's bottom edge at y = 480 - height.
  if (hidden || image.Empty() || picture < 0) return;
  K12Frame frame;
  if (!image.GetFrame(picture, &frame)) return;
  image.DrawClipped(surface, surface, 0, 480 - frame.height, picture);
}

int DrawHelpPictureFrame(const CK12& image, i32 picture, const char* text, int closing, HelpFrameCallback callback,
                         i32* counter) {
  DrawBaseScene(0);
  DrawHelpPicture(image, g_screen, picture, closing);
  // A callback answering -1 aborts before the text, the marker and the present.
  if (callback && callback(*counter) == -1) return -1;
  if (text) DrawKanaText(g_screen, 130, 380, text, 0, 0);
  if (closing) {
    g_sceneImage.DrawScaledByFactor(0.7f, g_screen, 564, 447, kClickMarkerFrame);
  } else {
    g_sceneImage.DrawClipped(g_screen, g_screen, 564, 444 + kMarkerBob[*counter % 7], kClickMarkerFrame);
  }
  ++*counter;
  DrawCursor(g_screen, g_mouseX, g_mouseY, 1, nullptr);
  return PresentFrame(1);
}

int ShowHelpPicture(const CK12& image, i32 picture, HelpFrameCallback callback, const char* text) {
  // Clearing the latch keeps a release from before the page from closing it at once.
  g_mainWindow.flags &= ~CWind::kLeftUpSeen;
  i32 counter = 0;
  // The flag makes DrawHelpBar skip the bar while the page is up.
  g_listWindow.helpShowing = 1;
  ResetInput();
  for (;;) {
    PollInput();
    HandleGlobalHotkeys(0);
    // Between frame ticks the loop sleeps 1 ms and pumps messages, and a closing program ends the
    // page with -1.
    if (!IsFrameDue()) {
      plat::SleepMs(1);
      if (PumpMessages() == -1) {
        g_listWindow.helpShowing = 0;
        return -1;
      }
      continue;
    }
    ConsumeClickLatches();
    ++g_framesRun;
    if (DrawHelpPictureFrame(image, picture, text, 0, callback, &counter) == -1) {
      g_listWindow.helpShowing = 0;
      return -1;
    }
    if (g_mainWindow.flags & CWind::kLeftUpSeen) break;
    // A click closes the page at any frame; keys only once counter passes 6, so a key still held
    // from before does not close it at once.
    if (counter > 6 && (g_inputKeys & kCloseKeys)) break;
  }
  PlaySe(kSePage, 0);
  // One closing frame with the picture hidden, then a wait for one more tick.
  int result = DrawHelpPictureFrame(image, picture, text, 1, nullptr, &counter);
  if (result == 0) result = WaitForFrameTick();
  ResetInput();
  g_listWindow.helpShowing = 0;
  return result;
}

void DrawRowBlink(i32 frame, i32 entry) {
  // p steps through 0..5, one step per two frames, shading the two frame colours in opposite
  // directions. Entries are 29 pixels apart from y 53.
  const i32 p = (frame / 2) % 6;
  FrameRect(g_screen, 0, 53 + 29 * entry, 89, 30, static_cast<u8>(190 - p));
  FrameRect(g_screen, 1, 54 + 29 * entry, 87, 28, static_cast<u8>(122 + p));
}

i32 BlinkRowOne(i32 frame) {
  DrawRowBlink(frame, 1);
  return 0;
}

#if KESTREL_GAME != 1
// Set 0 shows four pages and dissolves to the header bar, set 1 shows the first-turn page with
// menu entry 1 blinking, and other sets show nothing.
int ShowTutorial(i32 set) {
  ResetInput();
  if (set == 0) {
    PlaySe(kSePage, 0);
    for (int k = 0; k < kTutorialPages; ++k) {
      if (ShowHelpPicture(g_sceneImage, kFirstTutorialPage + k, nullptr, nullptr) == -1) return -1;
    }
    DrawHeaderBar(g_backBuffer, g_backBuffer, 0);
    if (RunTransition(g_backBuffer, kTransDissolve, nullptr, 50) == -1) return -1;
  } else if (set == 1) {
    if (ShowHelpPicture(g_helpImage, kHelpFirstTurn, BlinkRowOne, nullptr) == -1) return -1;
  }
  ResetInput();
  return 0;
}
#endif
