/*
 * Finds a Japanese font through fontconfig and renders single characters from it with FreeType
 * into coverage bitmaps. The constructor tries three font patterns in turn and opens the first
 * match that has katakana, throwing if none does or the file will not open. Render and RenderBold
 * both set the pixel size on the one shared face and then copy the loaded slot's bitmap out
 * through FromSlot. Renderer() holds the single instance, so the font is found and opened once, on
 * first use.
 */
#include "tools/datakit/glyph_renderer.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <stdexcept>

namespace {

// A font that fontconfig matches for the pattern, when it has katakana.
std::string MatchFont(const char* pattern) {
  // Each call loads and destroys its own configuration, so matches do not share state.
  FcConfig* config = FcInitLoadConfigAndFonts();
  FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
  FcConfigSubstitute(config, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult result;
  FcPattern* match = FcFontMatch(config, pat, &result);
  std::string file;
  FcChar8* path = nullptr;
  FcCharSet* chars = nullptr;
  // A match without a file path, without a charset, or lacking the tested katakana code point
  // yields an empty string. The constructor reads an empty string as "try the next pattern".
  if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch &&
      FcPatternGetCharSet(match, FC_CHARSET, 0, &chars) == FcResultMatch && FcCharSetHasChar(chars, 0x30AB)) {
    file = reinterpret_cast<const char*>(path);
  }
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pat);
  FcConfigDestroy(config);
  return file;
}

}  // namespace

struct GlyphRenderer::Impl {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
};

GlyphRenderer::GlyphRenderer() : impl_(std::make_unique<Impl>()) {
  for (const char* pattern : {"IPAPGothic:lang=ja", "IPAGothic:lang=ja", "sans-serif:lang=ja"}) {
    fontFile_ = MatchFont(pattern);
    if (!fontFile_.empty()) break;
  }
  if (fontFile_.empty()) throw std::runtime_error("no Japanese font found (install fonts-ipafont-gothic)");
  if (FT_Init_FreeType(&impl_->library) != 0 || FT_New_Face(impl_->library, fontFile_.c_str(), 0, &impl_->face) != 0) {
    throw std::runtime_error("cannot open the font " + fontFile_);
  }
}

GlyphRenderer::~GlyphRenderer() {
  // The face is released before the library that owns it.
  if (impl_->face) FT_Done_Face(impl_->face);
  if (impl_->library) FT_Done_FreeType(impl_->library);
}

namespace {

[[noreturn]] void CannotRender(char32_t character) {
  throw std::runtime_error("cannot render character " + std::to_string(static_cast<u32>(character)));
}

// The glyph slot's rendered bitmap.
RenderedGlyph FromSlot(const FT_GlyphSlot slot) {
  const FT_Bitmap& bitmap = slot->bitmap;
  RenderedGlyph glyph;
  glyph.width = static_cast<int>(bitmap.width);
  glyph.rows = static_cast<int>(bitmap.rows);
  glyph.left = slot->bitmap_left;
  glyph.top = slot->bitmap_top;
  // The advance is in 26.6 fixed point, and shifting by 6 gives whole pixels.
  glyph.advance = static_cast<int>(slot->advance.x >> 6);
  glyph.coverage.resize(static_cast<std::size_t>(glyph.width * glyph.rows));
  for (int y = 0; y < glyph.rows; ++y) {
    for (int x = 0; x < glyph.width; ++x) {
      // Rows are copied one by one with pitch as the stride, because a bitmap row can be padded
      // beyond its width.
      glyph.coverage[static_cast<std::size_t>(y * glyph.width + x)] = bitmap.buffer[y * bitmap.pitch + x];
    }
  }
  return glyph;
}

}  // namespace

RenderedGlyph GlyphRenderer::Render(char32_t character, int pixelSize) {
  FT_Face face = impl_->face;
  // A character with glyph index 0 is missing from the font and throws, rather than rendering the
  // font's missing-glyph shape.
  if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0 ||
      FT_Get_Char_Index(face, character) == 0 || FT_Load_Char(face, character, FT_LOAD_RENDER) != 0) {
    CannotRender(character);
  }
  return FromSlot(face->glyph);
}

RenderedGlyph GlyphRenderer::RenderBold(char32_t character, int pixelSize) {
  FT_Face face = impl_->face;
  if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0 || FT_Get_Char_Index(face, character) == 0) {
    CannotRender(character);
  }
  // In 16.16 fixed point this scales x by 7/8 (57344 / 65536) and leaves y unchanged.
  FT_Matrix narrow{0x10000 * 7 / 8, 0, 0, 0x10000};
  FT_Set_Transform(face, &narrow, nullptr);
  const FT_Error loaded = FT_Load_Char(face, character, FT_LOAD_NO_BITMAP);
  // The transform is reset straight after loading so that later Render calls on the shared face
  // are not narrowed.
  FT_Set_Transform(face, nullptr, nullptr);
  // Loading with NO_BITMAP keeps an outline, which is what lets the glyph be emboldened. The value
  // 64 in 26.6 widens strokes by one pixel horizontally and not at all vertically.
  if (loaded != 0 || face->glyph->format != FT_GLYPH_FORMAT_OUTLINE ||
      FT_Outline_EmboldenXY(&face->glyph->outline, 64, 0) != 0 ||
      FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
    CannotRender(character);
  }
  return FromSlot(face->glyph);
}

GlyphRenderer& Renderer() {
  // If construction throws, the static stays uninitialised and the next call tries again.
  static GlyphRenderer renderer;
  return renderer;
}
