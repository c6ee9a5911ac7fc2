// The clickable picture buttons of a screen. A button's picture is one frame of a sheet divided into
// four equal horizontal strips, from the top: disabled, normal, hover, pressed; the button covers the
// frame's width and a quarter of its height.
#pragma once

#include "engine/surface.h"
#include "engine/types.h"

class CK12;

enum ButtonState : u8 {
  kButtonDisabled = 0,
  kButtonNormal = 1,
  kButtonHover = 2,
  kButtonPressed = 3,
  kButtonClicked = 4,
};

struct ButtonNode {
  ButtonNode* next = nullptr;
  const CK12* image = nullptr;
  u16 frame = 0;
  u16 id = 0;     // unique in its list; 0 is never a button
  i16 x = 0;      // top-left corner on the screen; may lie off the screen (buttons slide in)
  i16 y = 0;
  u8 state = kButtonNormal;
  u8 hoverSe = 0;  // sound effect when the mouse moves onto it; 0 stands for sound effect 2
};

// True when the point lies in the button's rectangle (its frame's width, a quarter of its height).
bool HitTestButton(const ButtonNode* button, i32 x, i32 y);

class ButtonList {
 public:
  ButtonList();
  ~ButtonList() { Clear(); }
  ButtonList(const ButtonList&) = delete;
  ButtonList& operator=(const ButtonList&) = delete;

  // Appends a button; 0 (also when the id exists, which changes nothing), or -1 when out of memory.
  int Add(u16 id, i32 x, i32 y, const CK12* image, u16 frame, u8 state, u8 hoverSe);
  void Remove(u16 id);
  // Frees every button; answers how many.
  int Clear();
  ButtonNode* Find(u16 id) const;
  // Answers the old state (0 for an id not in the list).
  u8 SetState(u16 id, u8 state);
  u8 SetNodeState(ButtonNode* node, u8 state);
  int SetAllStates(u8 state);
  // The button whose click was completed, else 0.
  u16 ClickedId() const;
  // Back to normal after the screen handled a click.
  void ResetHot();
  // One frame of the hover/press state machine; buttonDown is the left button.
  void Update(i32 x, i32 y, bool buttonDown);
  void DrawAll() const;
  void DrawOne(u16 id) const;
  // The hover sound of a button (0 stands for sound effect 2).
  u8 HoverSe(u16 id) const;

  SurfaceDesc* target;
  ButtonNode* head = nullptr;
  u16 hotId = 0;     // the button under the mouse or being pressed; 0 none
  u8 hotState = 0;   // 2 hover, 3 pressed, 4 clicked
  u16 pointedId = 0;  // the button under the mouse this frame; 0 none

 private:
  void Draw(const ButtonNode& node) const;
  ButtonNode* FindUnder(i32 x, i32 y) const;
};

// The screens' buttons, and the list that the frame step runs (normally g_buttons; the message
// window's own while it is open).
extern ButtonList g_buttons;
extern ButtonList* g_curButtons;
