// Message boxes are dialogs of the toolkit: the icon, the text and a row of buttons under it.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "platform/dialog_state.h"
#include "platform/message_box_dialog.h"
#include "platform/sdl/dialog_atlas.h"
#include "platform/sdl/dialog_text.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/text.h"

namespace plat {
namespace {

constexpr int kMargin = 16;
constexpr int kIconSize = 32;
constexpr int kButtonWidth = 88;
constexpr int kButtonHeight = 26;
constexpr int kButtonGap = 10;
constexpr float kMaxTextWidth = 520.0f;

// The size the text takes in the dialog font, wrapped to the widest text a box shows.
ImVec2 MeasureText(const std::string& textUtf8) {
  ImFontAtlas atlas;
  ImVector<ImWchar> ranges;
  std::set<unsigned> codePoints;
  CollectCodePoints(textUtf8, &codePoints);
  if (!BuildDialogFontAtlas(&atlas, codePoints, &ranges) || atlas.Fonts.empty()) {
    return ImVec2(kMaxTextWidth, kDialogFontPixels * 4);
  }
  const ImVec2 size = WrappedTextSize(atlas.Fonts[0], kDialogFontPixels, textUtf8, kMaxTextWidth);
  return ImVec2(std::ceil(size.x), std::ceil(size.y));
}

DialogTemplate BoxTemplate(int typeCode, const std::string& textUtf8, const std::string& captionUtf8) {
  DialogTemplate box;
  box.title = Utf8ToCp932(captionUtf8);
  const ImVec2 text = MeasureText(textUtf8);
  const char* icon = MessageBoxIcon(typeCode);
  const int textX = icon ? kMargin * 2 + kIconSize : kMargin * 2;
  const int textWidth = static_cast<int>(text.x) + 2;
  const int bodyHeight = std::max(static_cast<int>(text.y), icon ? kIconSize : 0);
  const std::vector<BoxButton> buttons = MessageBoxButtons(typeCode);
  const int rowWidth = static_cast<int>(buttons.size()) * (kButtonWidth + kButtonGap) - kButtonGap;
  box.width = std::max({textX + textWidth + kMargin * 2, rowWidth + kMargin * 2, 240});
  box.height = kMargin + bodyHeight + kMargin * 2 + kButtonHeight + kMargin;
  if (icon) box.controls.push_back({-1, ControlKind::Icon, icon, kMargin, kMargin, kIconSize, kIconSize});
  const int textY = kMargin + (bodyHeight - static_cast<int>(text.y)) / 2;
  box.controls.push_back({-1, ControlKind::Static, Utf8ToCp932(textUtf8), textX, textY, textWidth,
                          static_cast<int>(text.y)});
  int x = (box.width - rowWidth) / 2;
  const int y = box.height - kMargin - kButtonHeight;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const ControlKind kind = i == 0 ? ControlKind::DefaultButton : ControlKind::Button;
    box.controls.push_back({buttons[i].id, kind, Utf8ToCp932(buttons[i].textUtf8), x, y, kButtonWidth, kButtonHeight});
    x += kButtonWidth + kButtonGap;
  }
  return box;
}

}  // namespace

BoxAnswer SdlBackend::ShowMessageBox(int typeCode, const std::string& textUtf8, const std::string& captionUtf8) {
  if (!EnsureVideo()) {
    std::fprintf(stderr, "%s: %s\n(no display for the message box)\n", captionUtf8.c_str(), textUtf8.c_str());
    return BoxAnswer::Closed;
  }
  const DialogHandle dialog = OpenDialogState(BoxTemplate(typeCode, textUtf8, captionUtf8));
  RunModalDialog(dialog, MessageBoxProcedure(typeCode));
  const BoxAnswer answer = MessageBoxAnswer(DialogResult(dialog));
  CloseDialogState(dialog);
  return answer;
}

}  // namespace plat
