/*
 * Turns Dear ImGui's draw data into SDL_RenderGeometryRaw calls and keeps the font atlas as a
 * texture of the same renderer. UploadFont has to run after each atlas build and before Render,
 * because the draw commands carry the texture id that it stores in the atlas. Render walks every
 * command list and clips each command to the renderer's output before drawing its indexed
 * triangles.
 */
#include "platform/sdl/imgui_sdl_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace plat {

ImGuiSdlRenderer::~ImGuiSdlRenderer() {
  if (fontTexture_) SDL_DestroyTexture(fontTexture_);
}

bool ImGuiSdlRenderer::UploadFont(ImFontAtlas* atlas) {
  unsigned char* pixels = nullptr;
  int width = 0, height = 0;
  atlas->GetTexDataAsRGBA32(&pixels, &width, &height);
  // A texture from an earlier build is destroyed first, so repeated uploads keep just one texture.
  if (fontTexture_) SDL_DestroyTexture(fontTexture_);
  fontTexture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!fontTexture_) return false;
  // The pitch is four bytes per RGBA32 pixel, so a 512-pixel-wide atlas gives rows of 2048 bytes.
  SDL_UpdateTexture(fontTexture_, nullptr, pixels, width * 4);
  SDL_SetTextureBlendMode(fontTexture_, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(fontTexture_, SDL_ScaleModeNearest);
  atlas->SetTexID(static_cast<ImTextureID>(fontTexture_));
  return true;
}

void ImGuiSdlRenderer::Render(const ImDrawData* data) {
  int outputWidth = 0, outputHeight = 0;
  SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
  static_assert(sizeof(ImDrawVert::col) == sizeof(SDL_Color), "colours are RGBA bytes");
  for (int n = 0; n < data->CmdListsCount; ++n) {
    const ImDrawList* list = data->CmdLists[n];
    const ImDrawVert* vertices = list->VtxBuffer.Data;
    const ImDrawIdx* indices = list->IdxBuffer.Data;
    for (const ImDrawCmd& cmd : list->CmdBuffer) {
      // Commands with a user callback are skipped, not run.
      if (cmd.UserCallback) continue;
      // ImGui's clip rectangle is in display coordinates. It is shifted by DisplayPos and clamped
      // to the output, so with DisplayPos (0,0) a ClipRect.x of -5 becomes a left edge of 0.
      const float left = std::max(cmd.ClipRect.x - data->DisplayPos.x, 0.0f);
      const float top = std::max(cmd.ClipRect.y - data->DisplayPos.y, 0.0f);
      const float right = std::min(cmd.ClipRect.z - data->DisplayPos.x, static_cast<float>(outputWidth));
      const float bottom = std::min(cmd.ClipRect.w - data->DisplayPos.y, static_cast<float>(outputHeight));
      if (right <= left || bottom <= top) continue;
      // The left edge is truncated and the size rounded up, so a clip from 10.0 to 20.5 becomes x
      // 10 with width 11 and the fractional edge is not cut off.
      const SDL_Rect clip{static_cast<int>(left), static_cast<int>(top), static_cast<int>(std::ceil(right - left)),
                          static_cast<int>(std::ceil(bottom - top))};
      SDL_RenderSetClipRect(renderer_, &clip);
      // Indices count from VtxOffset, so the vertex count passed is whatever remains of the buffer
      // from there.
      const ImDrawVert* first = vertices + cmd.VtxOffset;
      SDL_RenderGeometryRaw(renderer_, static_cast<SDL_Texture*>(cmd.GetTexID()), &first->pos.x,
                            sizeof(ImDrawVert), reinterpret_cast<const SDL_Color*>(&first->col), sizeof(ImDrawVert),
                            &first->uv.x, sizeof(ImDrawVert), list->VtxBuffer.Size - static_cast<int>(cmd.VtxOffset),
                            indices + cmd.IdxOffset, static_cast<int>(cmd.ElemCount), sizeof(ImDrawIdx));
    }
  }
  // Resets the clip so later drawing on this renderer is not confined to the last command's
  // rectangle.
  SDL_RenderSetClipRect(renderer_, nullptr);
}

}  // namespace plat
