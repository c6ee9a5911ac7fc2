/*
 * A singly linked list of picture buttons, with a per-frame hover/press/click state machine over
 * it. Add appends at the tail, so list order decides hit priority (FindUnder takes the first
 * match) and drawing order (later buttons over earlier ones). One hot button is tracked through
 * hotId and hotState. After a completed click, Update does nothing until ResetHot, Clear, or
 * removal of that button resets hotState. A screen calls Update each frame, reads ClickedId, then
 * calls ResetHot.
 */
#include "engine/buttons.h"

#include <new>

#include "engine/ck12.h"
#include "engine/mem_fail.h"
#include "engine/strings.h"

ButtonList g_buttons;
ButtonList* g_curButtons = &g_buttons;

// The hit rectangle is the frame's width and a quarter of its height: a 40x120 frame gives 40x30
// at (x, y). A null button or image, or a bad frame number, never hits.
bool HitTestButton(const ButtonNode* button, i32 x, i32 y) {
  K12Frame frame;
  if (!button || !button->image || !button->image->GetFrame(button->frame, &frame)) return false;
  return PointInRect(x, y, Rect{button->x, button->y, frame.width, frame.height / 4});
}

// Buttons draw onto the screen unless target is changed.
ButtonList::ButtonList() : target(&g_screen) {}

int ButtonList::Add(u16 id, i32 x, i32 y, const CK12* image, u16 frame, u8 state, u8 hoverSe) {
  // A duplicate id answers 0 and changes nothing. Id 0 passes this check, since Find never matches
  // 0, but such a button can never be found afterwards.
  if (Find(id)) return 0;
  auto* node = new (std::nothrow) ButtonNode;
  if (!node) {
    NoteAllocFailure();
    return -1;
  }
  node->image = image;
  node->frame = frame;
  node->id = id;
  node->x = static_cast<i16>(x);
  node->y = static_cast<i16>(y);
  node->state = state;
  node->hoverSe = hoverSe;
  ButtonNode** tail = &head;
  while (*tail) tail = &(*tail)->next;
  *tail = node;
  return 0;
}

void ButtonList::Remove(u16 id) {
  for (ButtonNode** link = &head; *link; link = &(*link)->next) {
    ButtonNode* node = *link;
    if (node->id != id) continue;
    // Clearing the hot state here matters: otherwise a completed click on the removed button would
    // keep Update returning early.
    if (id == hotId) {
      hotId = 0;
      hotState = 0;
      pointedId = 0;
    }
    *link = node->next;
    delete node;
    return;
  }
}

int ButtonList::Clear() {
  int freed = 0;
  while (head) {
    ButtonNode* next = head->next;
    delete head;
    head = next;
    ++freed;
  }
  hotId = 0;
  hotState = 0;
  pointedId = 0;
  return freed;
}

ButtonNode* ButtonList::Find(u16 id) const {
  // 0 stands for no button, so a hotId of 0 never finds a node.
  if (id == 0) return nullptr;
  for (ButtonNode* node = head; node; node = node->next) {
    if (node->id == id) return node;
  }
  return nullptr;
}

u8 ButtonList::SetState(u16 id, u8 state) {
  ButtonNode* node = Find(id);
  if (!node) return 0;
  const u8 old = node->state;
  node->state = state;
  return old;
}

// Unlike SetState, this drops hot tracking when the node is the hot one, so the next Update starts
// from no hot button. pointedId is left as it was.
u8 ButtonList::SetNodeState(ButtonNode* node, u8 state) {
  if (!node) return 0;
  if (node->id == hotId) {
    hotId = 0;
    hotState = 0;
  }
  const u8 old = node->state;
  node->state = state;
  return old;
}

int ButtonList::SetAllStates(u8 state) {
  int count = 0;
  for (ButtonNode* node = head; node; node = node->next, ++count) node->state = state;
  return count;
}

u16 ButtonList::ClickedId() const { return hotState == kButtonClicked ? hotId : 0; }

// Only the hot button goes back to normal; the other buttons keep their states.
void ButtonList::ResetHot() {
  if (ButtonNode* hot = Find(hotId)) hot->state = kButtonNormal;
  hotId = 0;
  hotState = 0;
  pointedId = 0;
}

// Disabled buttons are skipped, so a button behind a disabled one can still be hit.
ButtonNode* ButtonList::FindUnder(i32 x, i32 y) const {
  for (ButtonNode* node = head; node; node = node->next) {
    if (node->state != kButtonDisabled && HitTestButton(node, x, y)) return node;
  }
  return nullptr;
}

// For example, the mouse goes down over button 5: it becomes pressed and hot. Dragged off while
// held, it shows hover but hotState stays pressed. Released back over it, it becomes clicked, and
// Update then returns at once until ResetHot.
void ButtonList::Update(i32 x, i32 y, bool buttonDown) {
  if (!head || hotState == kButtonClicked) return;
  pointedId = 0;
  ButtonNode* hot = Find(hotId);

  if (hotState == kButtonPressed) {
    if (buttonDown) {
      if (!hot) return;  // the press began on no button
      // hotState stays pressed while the button only shows hover, so moving back onto it while
      // held presses it again.
      if (!HitTestButton(hot, x, y)) {
        hot->state = kButtonHover;
        return;
      }
      hot->state = kButtonPressed;
      pointedId = hot->id;
      return;
    }
    if (hot && HitTestButton(hot, x, y)) {
      hot->state = kButtonClicked;
      hotState = kButtonClicked;
      pointedId = hot->id;
      return;
    }
    // Released off the button, no click happens. Hot tracking is dropped and this same call goes
    // on to the hover search below.
    if (hot) hot->state = kButtonNormal;
    hotId = 0;
    hotState = 0;
    hot = nullptr;
  }

  if (ButtonNode* under = FindUnder(x, y)) {
    pointedId = under->id;
    if (buttonDown) {
      under->state = kButtonPressed;
      hotState = kButtonPressed;
    } else {
      under->state = kButtonHover;
    }
    if (under == hot) return;
    if (hot) hot->state = kButtonNormal;
    // The new hot button takes its state (hover or pressed), and the old hot button goes back to
    // normal.
    hotId = under->id;
    hotState = under->state;
    return;
  }

  if (hot) hot->state = kButtonNormal;
  hotId = 0;
  hotState = 0;
  pointedId = 0;
  // While such a press is held, the pressed branch above returns at once, so dragging onto a
  // button never presses it.
  if (buttonDown) hotState = kButtonPressed;  // a press that began on no button
}

// The sheet is drawn shifted up by strip times the state, so the wanted strip lands at node.y. For
// strip 30 and hover (2), the sheet goes at y - 60 and its rows 60..89 show at y..y+29. A clicked
// button shows the pressed strip.
void ButtonList::Draw(const ButtonNode& node) const {
  K12Frame frame;
  if (!node.image || !target || !node.image->GetFrame(node.frame, &frame)) return;
  const i32 strip = frame.height / 4;
  const i32 s = node.state == kButtonClicked ? i32{kButtonPressed} : i32{node.state};
  // The button's strip, kept inside the target.
  const i32 top = node.y < 0 ? 0 : node.y;
  const i32 bottom = node.y + strip > target->height ? target->height : node.y + strip;
  if (bottom <= top) return;
  // Only rows are limited; the clip keeps the target's full width.
  SurfaceDesc clip = *target;
  clip.x = 0;
  clip.y = top;
  clip.height = bottom - top;
  node.image->DrawClipped(*target, clip, node.x, node.y - strip * s, node.frame);
}

void ButtonList::DrawAll() const {
  for (const ButtonNode* node = head; node; node = node->next) Draw(*node);
}

void ButtonList::DrawOne(u16 id) const {
  if (const ButtonNode* node = Find(id)) Draw(*node);
}

u8 ButtonList::HoverSe(u16 id) const {
  const ButtonNode* node = Find(id);
  return node ? node->hoverSe : 0;
}
