/*
 * Runs one dialog in its own SDL window with its own Dear ImGui context, drawing the controls a
 * shared DialogState describes and turning the user's input into UserActions. HandleEvent takes
 * this window's SDL events and applies or defers them; Frame feeds the gathered input to ImGui,
 * locks the state, refreshes the glyphs, draws each control, renders, then replays the deferred
 * events. TakeActions hands the queued actions to the caller. Open must succeed before Frame draws
 * anything, and each method that touches ImGui first makes this window's context current, as ImGui
 * works on one current context at a time.
 */
#include "platform/sdl/dialog_window.h"

#include <algorithm>
#include <cfloat>
#include <cstdio>
#include <cstring>

#include "platform/sdl/dialog_atlas.h"
#include "platform/sdl/dialog_text.h"

namespace plat {
namespace {

constexpr ImU32 kTextColour = IM_COL32(0, 0, 0, 255);
constexpr ImU32 kGreyTextColour = IM_COL32(128, 128, 128, 255);
constexpr ImU32 kFrameColour = IM_COL32(160, 160, 160, 255);
// The same grey as the window clear in Frame, so a group box's label patch blends with the window.
constexpr ImU32 kBackground = IM_COL32(240, 240, 240, 255);

// SDL's text must be freed with SDL_free; it is kept until the next call because ImGui reads the
// returned pointer after the callback returns.
const char* g_clipboard = nullptr;  // the last text taken from the system's clipboard

const char* GetClipboard(void*) {
  if (g_clipboard) SDL_free(const_cast<char*>(g_clipboard));
  g_clipboard = SDL_GetClipboardText();
  return g_clipboard;
}

void SetClipboard(void*, const char* text) { SDL_SetClipboardText(text); }

void SetUpContext() {
  ImGuiIO& io = ImGui::GetIO();
  // No settings or log files are written for dialogs.
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  // Tells ImGui the renderer honours each draw command's vertex offset, so large lists are not
  // limited to 16-bit indices.
  io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
  io.GetClipboardTextFn = &GetClipboard;
  io.SetClipboardTextFn = &SetClipboard;
  // Maps ImGui's keys to the scancodes Apply stores in keyHeld_ and Frame copies into KeysDown.
  io.KeyMap[ImGuiKey_Tab] = SDL_SCANCODE_TAB;
  io.KeyMap[ImGuiKey_LeftArrow] = SDL_SCANCODE_LEFT;
  io.KeyMap[ImGuiKey_RightArrow] = SDL_SCANCODE_RIGHT;
  io.KeyMap[ImGuiKey_UpArrow] = SDL_SCANCODE_UP;
  io.KeyMap[ImGuiKey_DownArrow] = SDL_SCANCODE_DOWN;
  io.KeyMap[ImGuiKey_PageUp] = SDL_SCANCODE_PAGEUP;
  io.KeyMap[ImGuiKey_PageDown] = SDL_SCANCODE_PAGEDOWN;
  io.KeyMap[ImGuiKey_Home] = SDL_SCANCODE_HOME;
  io.KeyMap[ImGuiKey_End] = SDL_SCANCODE_END;
  io.KeyMap[ImGuiKey_Insert] = SDL_SCANCODE_INSERT;
  io.KeyMap[ImGuiKey_Delete] = SDL_SCANCODE_DELETE;
  io.KeyMap[ImGuiKey_Backspace] = SDL_SCANCODE_BACKSPACE;
  io.KeyMap[ImGuiKey_Space] = SDL_SCANCODE_SPACE;
  io.KeyMap[ImGuiKey_A] = SDL_SCANCODE_A;
  io.KeyMap[ImGuiKey_C] = SDL_SCANCODE_C;
  io.KeyMap[ImGuiKey_V] = SDL_SCANCODE_V;
  io.KeyMap[ImGuiKey_X] = SDL_SCANCODE_X;
  io.KeyMap[ImGuiKey_Y] = SDL_SCANCODE_Y;
  io.KeyMap[ImGuiKey_Z] = SDL_SCANCODE_Z;
  // Enter and Esc belong to the dialog (default button, Cancel), never to a control.
  io.KeyMap[ImGuiKey_Enter] = -1;
  io.KeyMap[ImGuiKey_KeyPadEnter] = -1;
  io.KeyMap[ImGuiKey_Escape] = -1;

  ImGui::StyleColorsLight();
  ImGuiStyle& style = ImGui::GetStyle();
  // No padding, so a control's x and y are pixels from the window's corner.
  style.WindowPadding = ImVec2(0, 0);
  style.WindowBorderSize = 0.0f;
  style.WindowRounding = 0.0f;
  style.FrameBorderSize = 1.0f;
  style.FrameRounding = 0.0f;
  style.FramePadding = ImVec2(4, 2);
  style.Colors[ImGuiCol_WindowBg] = ImGui::ColorConvertU32ToFloat4(kBackground);
  style.Colors[ImGuiCol_Button] = ImVec4(0.88f, 0.88f, 0.88f, 1.0f);
  style.Colors[ImGuiCol_FrameBg] = ImVec4(1.0f, 1.0f, 1.0f, 1.0f);
  style.Colors[ImGuiCol_Border] = ImGui::ColorConvertU32ToFloat4(kFrameColour);
}

// Text in a box at its top: wrapped to the box, each line centred when asked; clipped to the box.
void DrawTextBox(ImDrawList* draw, const ImVec2& origin, const ControlState& c, bool centred, ImU32 colour) {
  ImFont* font = ImGui::GetFont();
  const float size = ImGui::GetFontSize();
  // Screen rectangle of the box; with origin (0,0), a control at x 10 and 100 wide spans 10 to
  // 110.
  const ImVec4 clip(origin.x + static_cast<float>(c.x), origin.y + static_cast<float>(c.y),
                    origin.x + static_cast<float>(c.x + c.width), origin.y + static_cast<float>(c.y + c.height));
  float y = clip.y;
  for (const TextLine& line : WrapText(font, size, c.text, static_cast<float>(c.width))) {
    // A 60-pixel line in a 100-pixel box starts 20 pixels in; floor puts it on a whole pixel.
    const float x = centred ? clip.x + (static_cast<float>(c.width) - line.width) / 2.0f : clip.x;
    draw->AddText(font, size, ImVec2(std::floor(x), y), colour, line.begin, line.end, 0.0f, &clip);
    // Lines below the box are still drawn but fall outside the clip.
    y += LineHeight(size);
  }
}

void DrawIcon(ImDrawList* draw, const ImVec2& origin, const ControlState& c) {
  // The icon fills a square of the control's shorter side at its top left.
  const float size = static_cast<float>(std::min(c.width, c.height));
  const ImVec2 centre(origin.x + static_cast<float>(c.x) + size / 2, origin.y + static_cast<float>(c.y) + size / 2);
  const char* mark = "i";
  ImU32 colour = IM_COL32(40, 90, 200, 255);
  if (c.text == "warning") {
    draw->AddTriangleFilled(ImVec2(centre.x, centre.y - size / 2), ImVec2(centre.x + size / 2, centre.y + size / 2),
                            ImVec2(centre.x - size / 2, centre.y + size / 2), IM_COL32(240, 190, 20, 255));
    mark = "!";
    // Colour 0 marks the triangle case: no circle is drawn and the mark is dark.
    colour = 0;
  } else if (c.text == "error") {
    colour = IM_COL32(210, 40, 40, 255);
    mark = "x";
  } else if (c.text == "question") {
    mark = "?";
  }
  if (colour) draw->AddCircleFilled(centre, size / 2, colour, 32);
  ImFont* font = ImGui::GetFont();
  const float textSize = size * 0.7f;
  const ImVec2 extent = font->CalcTextSizeA(textSize, FLT_MAX, 0.0f, mark);
  // The mark is centred; on the triangle it moves down an eighth of the size, toward the wider
  // lower part.
  draw->AddText(font, textSize, ImVec2(centre.x - extent.x / 2, centre.y - extent.y / 2 + (colour ? 0 : size / 8)),
                colour ? IM_COL32(255, 255, 255, 255) : kTextColour, mark);
}

// Keeps what the user types within the edit's limit of code page 932 bytes.
int LimitEdit(ImGuiInputTextCallbackData* data) {
  const std::size_t limit = *static_cast<const std::size_t*>(data->UserData);
  // UserData points at the control's limit; 0 sets none.
  if (limit == 0) return 0;
  const std::string text(data->Buf, static_cast<std::size_t>(data->BufTextLen));
  const std::string kept = LimitUtf8ToCp932Bytes(text, limit);
  if (kept.size() < text.size()) {
    // The bytes past the kept length are deleted from ImGui's buffer, so the edit holds only what
    // fits the limit.
    data->DeleteChars(static_cast<int>(kept.size()), static_cast<int>(text.size() - kept.size()));
  }
  return 0;
}

}  // namespace

DialogWindow::DialogWindow(std::shared_ptr<DialogState> state) : state_(std::move(state)) {}

DialogWindow::~DialogWindow() {
  if (context_) {
    // The context must be current to be destroyed; the texture ID is cleared because the texture
    // goes with renderer_, reset next.
    ImGui::SetCurrentContext(context_);
    ImGui::GetIO().Fonts->SetTexID(nullptr);
    ImGui::DestroyContext(context_);
  }
  // Torn down in reverse order of Open: ImGui renderer, SDL renderer, window.
  renderer_.reset();
  if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
  if (window_) SDL_DestroyWindow(window_);
}

bool DialogWindow::Open(SDL_Window* owner, SDL_Window* near) {
  std::string title;
  int width = 0, height = 0;
  {
    // Title and size are read under the mutex, as the state is shared; SDL needs a size of at
    // least 1.
    std::lock_guard<std::mutex> lock(state_->mutex);
    title = state_->title;
    width = std::max(state_->width, 1);
    height = std::max(state_->height, 1);
  }
  // Centred on the display of the near window; a failed lookup falls back to display 0.
  int display = near ? SDL_GetWindowDisplayIndex(near) : 0;
  if (display < 0) display = 0;
  window_ = SDL_CreateWindow(title.c_str(), static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(display)),
                             static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(display)), width, height, SDL_WINDOW_HIDDEN);
  if (!window_) return false;
  if (owner) SDL_SetWindowModalFor(window_, owner);
  sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  // Falls back to software rendering when no accelerated renderer is available.
  if (!sdlRenderer_) sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!sdlRenderer_) return false;
  renderer_ = std::make_unique<ImGuiSdlRenderer>(sdlRenderer_);

  // The caller's context is made current again, so opening a dialog does not change the ImGui
  // context the caller was drawing with.
  ImGuiContext* previous = ImGui::GetCurrentContext();
  context_ = ImGui::CreateContext();
  ImGui::SetCurrentContext(context_);
  SetUpContext();
  ImGui::SetCurrentContext(previous);

  SDL_ShowWindow(window_);
  Raise();
  // The first frame's DeltaTime counts from opening.
  lastFrame_ = SDL_GetPerformanceCounter();
  return true;
}

std::uint32_t DialogWindow::WindowId() const { return window_ ? SDL_GetWindowID(window_) : 0; }

void DialogWindow::Raise() {
  if (!window_) return;
  SDL_RaiseWindow(window_);
  SDL_SetWindowInputFocus(window_);
}

void DialogWindow::HandleEvent(const SDL_Event& event) {
  // Events are sorted into kinds, and one frame applies events of a single kind.
  enum Kind { kNone, kClick, kType, kAct };
  int kind = kNone;
  if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) kind = kClick;
  if (event.type == SDL_TEXTINPUT) kind = kType;
  if (event.type == SDL_KEYDOWN) {
    const SDL_Keycode key = event.key.keysym.sym;
    kind = key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE ? kAct : kType;
  }
  // One mouse button change a frame, and no move after it: two clicks that arrive between two frames
  // would otherwise both land where the mouse was last.
  const bool mouse = kind == kClick || event.type == SDL_MOUSEMOTION;
  // Once an event is deferred, all later ones are too, keeping their order. Example: a click then
  // a key press in one frame: the key waits until after the next Frame.
  if (!deferred_.empty() || (kind != kNone && kindSinceFrame_ != kNone && kind != kindSinceFrame_) ||
      (mouse && buttonSinceFrame_)) {
    deferred_.push_back(event);
    return;
  }
  // Window and wheel events are kNone and never claim the frame's kind.
  if (kind != kNone) kindSinceFrame_ = kind;
  if (kind == kClick) buttonSinceFrame_ = true;
  Apply(event);
}

void DialogWindow::Apply(const SDL_Event& event) {
  ImGui::SetCurrentContext(context_);
  switch (event.type) {
    case SDL_MOUSEMOTION:
      mouse_ = ImVec2(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
      hasMouse_ = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      int button = -1;
      if (event.button.button == SDL_BUTTON_LEFT) button = 0;
      if (event.button.button == SDL_BUTTON_RIGHT) button = 1;
      if (event.button.button == SDL_BUTTON_MIDDLE) button = 2;
      if (button < 0) break;
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      mouse_ = ImVec2(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      hasMouse_ = true;
      buttonHeld_[static_cast<std::size_t>(button)] = down;
      if (down) buttonPressed_[static_cast<std::size_t>(button)] = true;
      break;
    }
    case SDL_MOUSEWHEEL:
      // Flipped wheels report reversed values, so they are turned back.
      wheel_ += static_cast<float>(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const SDL_Keycode key = event.key.keysym.sym;
      const bool down = event.type == SDL_KEYDOWN;
      // Enter and Esc become actions, not ImGui keys, once per press: repeats are ignored.
      if (key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE) {
        if (down && !event.key.repeat) {
          actions_.push_back({key == SDLK_ESCAPE ? UserAction::Kind::Escape : UserAction::Kind::Enter});
        }
        break;
      }
      const int code = event.key.keysym.scancode;
      // KeysDown holds 512 entries, so other scancodes are dropped.
      if (code < 0 || code >= 512) break;
      keyHeld_[static_cast<std::size_t>(code)] = down;
      // A press released before the next frame still shows as down in that frame; buttonPressed_
      // does the same for the mouse.
      if (down) keyPressed_[static_cast<std::size_t>(code)] = true;
      break;
    }
    case SDL_TEXTINPUT:
      ImGui::GetIO().AddInputCharactersUTF8(event.text.text);
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          actions_.push_back({UserAction::Kind::CloseBox});
          break;
        case SDL_WINDOWEVENT_LEAVE:
          hasMouse_ = false;
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          // Releases are lost while unfocused, so everything held is dropped, leaving nothing
          // stuck down.
          buttonHeld_.fill(false);
          keyHeld_.fill(false);
          ImGui::GetIO().AddFocusEvent(false);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          ImGui::GetIO().AddFocusEvent(true);
          break;
        default:
          // Other window events, such as exposure or resizing, ask for a repaint.
          needsPaint = true;
          break;
      }
      break;
    default:
      break;
  }
}

std::vector<UserAction> DialogWindow::TakeActions() {
  std::vector<UserAction> taken;
  // Swapping leaves actions_ empty for the next frame.
  taken.swap(actions_);
  return taken;
}

// The atlas holds the characters of every text the dialog shows; a new one rebuilds it.
void DialogWindow::RefreshGlyphs() {
  // Edit buffers count too, since what the user types may bring characters no control text holds.
  std::set<unsigned> wanted;
  for (const ControlState& c : state_->controls) {
    CollectCodePoints(c.text, &wanted);
    for (const ListLine& line : c.lines) CollectCodePoints(line.utf8, &wanted);
  }
  for (const auto& [index, buffer] : editBuffers_) CollectCodePoints(std::string(buffer.data()), &wanted);
  // Both sets are sorted, so includes tells whether every wanted character is already baked.
  const bool missing = !std::includes(glyphs_.begin(), glyphs_.end(), wanted.begin(), wanted.end());
  if (atlasBuilt_ && !missing) return;
  // glyphs_ only grows, so the atlas is rebuilt only when a new character appears.
  glyphs_.insert(wanted.begin(), wanted.end());
  ImFontAtlas* atlas = ImGui::GetIO().Fonts;
  if (!BuildDialogFontAtlas(atlas, glyphs_, &ranges_) || !renderer_->UploadFont(atlas)) {
    std::fprintf(stderr, "dialogs: the font atlas could not be built: %s\n", SDL_GetError());
  }
  // Set even after a failure, so the build is retried only when a new character comes.
  atlasBuilt_ = true;
}

void DialogWindow::Frame(bool input) {
  if (!context_) return;
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
  const std::uint64_t now = SDL_GetPerformanceCounter();
  // ImGui needs a positive DeltaTime, so two frames in the same tick count 0.1 ms.
  io.DeltaTime = std::max(static_cast<float>(static_cast<double>(now - lastFrame_) /
                                             static_cast<double>(SDL_GetPerformanceFrequency())),
                          0.0001f);
  lastFrame_ = now;
  // Without input, the mouse is placed off-screen and every key and button is up, so ImGui only
  // draws.
  io.MousePos = input && hasMouse_ ? mouse_ : ImVec2(-FLT_MAX, -FLT_MAX);
  // Held or pressed since the last frame: a click down and up between two frames reaches ImGui as
  // one frame down.
  for (std::size_t i = 0; i < buttonHeld_.size(); ++i) io.MouseDown[i] = input && (buttonHeld_[i] || buttonPressed_[i]);
  buttonPressed_.fill(false);
  io.MouseWheel = input ? wheel_ : 0.0f;
  wheel_ = 0.0f;
  for (std::size_t i = 0; i < keyHeld_.size(); ++i) io.KeysDown[i] = input && (keyHeld_[i] || keyPressed_[i]);
  keyPressed_.fill(false);
  const SDL_Keymod mods = SDL_GetModState();
  io.KeyCtrl = input && (mods & KMOD_CTRL) != 0;
  io.KeyShift = input && (mods & KMOD_SHIFT) != 0;
  io.KeyAlt = input && (mods & KMOD_ALT) != 0;

  {
    // The lock covers the whole frame because drawing reads the controls and writes back
    // selections and edit texts.
    std::lock_guard<std::mutex> lock(state_->mutex);
    if (state_->revision != seenRevision_) {
      seenRevision_ = state_->revision;
      SDL_SetWindowTitle(window_, state_->title.c_str());
      // A new revision drops the edit buffers, so edits take up their controls' texts again.
      editBuffers_.clear();
    }
    // The atlas is rebuilt before NewFrame, since it must not change within a frame.
    RefreshGlyphs();
    ImGui::NewFrame();
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::Begin("##dialog", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoNav);
    DrawControls();
    ImGui::End();
    ImGui::Render();
  }
  SDL_SetRenderDrawColor(sdlRenderer_, 240, 240, 240, 255);
  SDL_RenderClear(sdlRenderer_);
  renderer_->Render(ImGui::GetDrawData());
  SDL_RenderPresent(sdlRenderer_);
  needsPaint = false;
  // 0 is kNone: the next frame starts with no event kind.
  kindSinceFrame_ = 0;
  buttonSinceFrame_ = false;
  std::vector<SDL_Event> waiting;
  waiting.swap(deferred_);
  // Replayed through HandleEvent, which applies them up to the next conflict and defers the rest
  // again.
  for (const SDL_Event& event : waiting) HandleEvent(event);
}

void DialogWindow::DrawControls() {
  for (std::size_t i = 0; i < state_->controls.size(); ++i) DrawControl(state_->controls[i], static_cast<int>(i));
}

void DialogWindow::DrawControl(ControlState& c, int index) {
  ImDrawList* draw = ImGui::GetWindowDrawList();
  const ImVec2 origin = ImGui::GetWindowPos();
  const ImVec2 place(static_cast<float>(c.x), static_cast<float>(c.y));
  const ImVec2 size(static_cast<float>(c.width), static_cast<float>(c.height));
  // The index keeps equal labels of different controls apart.
  ImGui::PushID(index);
  ImGui::BeginDisabled(!c.enabled);
  ImGui::SetCursorPos(place);
  switch (c.kind) {
    case ControlKind::Button:
    case ControlKind::DefaultButton: {
      // With "###", the ID comes from the suffix only, so a button keeps its ID when its text
      // changes.
      if (ImGui::Button((c.text + "###b").c_str(), size)) actions_.push_back({UserAction::Kind::Click, c.id});
      if (c.kind == ControlKind::DefaultButton) {
        const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
        // The default button gets a blue frame drawn just outside it.
        draw->AddRect(ImVec2(min.x - 1, min.y - 1), ImVec2(max.x + 1, max.y + 1), IM_COL32(0, 90, 200, 255), 0.0f, 0, 2.0f);
      }
      break;
    }
    case ControlKind::CheckBox: {
      // A copy: a click only reports Click, and whether the box is checked stays up to whoever
      // owns the state.
      bool checked = c.checked;
      if (ImGui::Checkbox((c.text + "###c").c_str(), &checked)) actions_.push_back({UserAction::Kind::Click, c.id});
      break;
    }
    case ControlKind::RadioButton:
      if (ImGui::RadioButton((c.text + "###r").c_str(), c.checked)) actions_.push_back({UserAction::Kind::Click, c.id});
      break;
    case ControlKind::TextBox: {
      const ImVec2 min(origin.x + place.x, origin.y + place.y);
      const ImVec2 max(min.x + size.x, min.y + size.y);
      draw->AddRectFilled(min, max, IM_COL32(255, 255, 255, 255));
      draw->AddRect(min, max, kFrameColour);
      ControlState inner = c;
      // Inner margin: a 100 by 20 box has text in 92 by 14 from 4 pixels right and 3 down.
      inner.x += 4;
      inner.y += 3;
      inner.width = std::max(c.width - 8, 1);
      inner.height = std::max(c.height - 6, 1);
      DrawTextBox(draw, origin, inner, false, kTextColour);
      break;
    }
    case ControlKind::Edit: {
      // Buffers live per control index, filled on first draw from the control's text; strncpy
      // leaves the last byte 0, cutting longer texts.
      auto [it, fresh] = editBuffers_.try_emplace(index);
      if (fresh) {
        it->second.fill('\0');
        std::strncpy(it->second.data(), c.text.c_str(), it->second.size() - 1);
      }
      ImGui::SetNextItemWidth(size.x);
      // InputText answers true when the user changed the text, which is then written back and
      // reported as Changed.
      if (ImGui::InputText("##e", it->second.data(), it->second.size(), ImGuiInputTextFlags_CallbackEdit, &LimitEdit,
                           &c.limit)) {
        c.text = it->second.data();
        actions_.push_back({UserAction::Kind::Notify, c.id, Notify::Changed});
      }
      break;
    }
    case ControlKind::Static:
    case ControlKind::CentredStatic:
      DrawTextBox(draw, origin, c, c.kind == ControlKind::CentredStatic, c.enabled ? kTextColour : kGreyTextColour);
      break;
    case ControlKind::GroupBox: {
      const float font = ImGui::GetFontSize();
      // The frame starts half a font down so the label sits on its top edge; the label's patch
      // hides the frame line behind it.
      const ImVec2 min(origin.x + place.x, origin.y + place.y + font / 2);
      draw->AddRect(min, ImVec2(origin.x + place.x + size.x, origin.y + place.y + size.y), kFrameColour);
      const ImVec2 extent = ImGui::CalcTextSize(c.text.c_str());
      const ImVec2 label(origin.x + place.x + 8, origin.y + place.y);
      draw->AddRectFilled(ImVec2(label.x - 2, label.y), ImVec2(label.x + extent.x + 2, label.y + font), kBackground);
      draw->AddText(label, kTextColour, c.text.c_str());
      break;
    }
    case ControlKind::ListBox:
      if (ImGui::BeginListBox("##l", size)) {
        for (std::size_t line = 0; line < c.lines.size(); ++line) {
          const int row = static_cast<int>(line);
          ImGui::PushID(row);
          if (ImGui::Selectable((c.lines[line].utf8 + "###s").c_str(), c.selection == row,
                                ImGuiSelectableFlags_AllowDoubleClick)) {
            // A double click is reported as such; a single click reports SelectionChanged only
            // when the row differs.
            if (ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left)) {
              actions_.push_back({UserAction::Kind::Notify, c.id, Notify::DoubleClicked});
            } else if (c.selection != row) {
              actions_.push_back({UserAction::Kind::Notify, c.id, Notify::SelectionChanged});
            }
            c.selection = row;
          }
          ImGui::PopID();
        }
        ImGui::EndListBox();
      }
      break;
    case ControlKind::Icon:
      // The control's text names the icon: warning, error, question, or anything else for
      // information.
      DrawIcon(draw, origin, c);
      break;
  }
  ImGui::EndDisabled();
  ImGui::PopID();
}

}  // namespace plat
