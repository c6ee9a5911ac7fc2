// Draws Dear ImGui's output with an SDL renderer (triangles through SDL_RenderGeometryRaw), and
// keeps the font atlas as a texture of that renderer.
#pragma once

#include <imgui.h>

struct SDL_Renderer;
struct SDL_Texture;

namespace plat {

class ImGuiSdlRenderer {
 public:
  explicit ImGuiSdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~ImGuiSdlRenderer();
  ImGuiSdlRenderer(const ImGuiSdlRenderer&) = delete;
  ImGuiSdlRenderer& operator=(const ImGuiSdlRenderer&) = delete;

  // Uploads the atlas' pixels (after every build) and gives the atlas the texture's id.
  bool UploadFont(ImFontAtlas* atlas);
  void Render(const ImDrawData* data);

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* fontTexture_ = nullptr;
};

}  // namespace plat
