/*
 * Finds a Japanese TrueType font through fontconfig, reads its bytes once, and builds Dear ImGui
 * font atlases from them that hold only the glyphs asked for. FindJapaneseFontFile tries named IPA
 * Gothic fonts before any Japanese TrueType font. DialogFontData caches the chosen file's bytes
 * for the process. CollectCodePoints gathers the characters of texts, and BuildDialogFontAtlas
 * bakes the base ranges plus those characters with FreeType, falling back to ImGui's built-in font
 * when no file was found.
 */
#include "platform/sdl/dialog_atlas.h"

#include <fontconfig/fontconfig.h>
#include <imgui.h>
#include <imgui_freetype.h>
#include <imgui_internal.h>

#include <cstdio>
#include <fstream>
#include <iterator>

namespace plat {
namespace {

// A font fontconfig matched for the pattern, when it is TrueType and holds kana and kanji.
std::string MatchFont(FcConfig* config, const char* patternText) {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(patternText));
  if (!pattern) return {};
  // fontconfig matches only after the pattern has had the configuration's and the default
  // substitutions applied.
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return {};
  std::string path;
  FcChar8* file = nullptr;
  FcChar8* format = nullptr;
  FcCharSet* charset = nullptr;
  // The match counts only when its file, format and character set are all present, the format is
  // TrueType and the set holds both test characters.
  if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
      FcPatternGetString(match, FC_FONTFORMAT, 0, &format) == FcResultMatch &&
      FcPatternGetCharSet(match, FC_CHARSET, 0, &charset) == FcResultMatch &&
      std::string(reinterpret_cast<const char*>(format)) == "TrueType" && FcCharSetHasChar(charset, 0x3042) &&
      FcCharSetHasChar(charset, 0x6F22)) {
    // Copied out before FcPatternDestroy frees the string it points into.
    path = reinterpret_cast<const char*>(file);
  }
  FcPatternDestroy(match);
  return path;
}

// ASCII, the Japanese punctuation, kana and the full- and half-width forms: what the user may type.
const ImWchar kBaseRanges[] = {0x0020, 0x007E, 0x3000, 0x30FF, 0xFF00, 0xFFEF, 0};

}  // namespace

std::string FindJapaneseFontFile() {
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return {};
  std::string path;
  // The first pattern whose match passes MatchFont wins.
  for (const char* pattern : {"IPAGothic:lang=ja", "IPAPGothic:lang=ja", ":lang=ja:fontformat=TrueType"}) {
    path = MatchFont(config, pattern);
    if (!path.empty()) break;
  }
  FcConfigDestroy(config);
  return path;
}

const std::vector<unsigned char>& DialogFontData() {
  // A function-local static: the lambda runs on the first call only, and an empty result is kept
  // too, so the warning prints once.
  static const std::vector<unsigned char> data = [] {
    std::vector<unsigned char> bytes;
    const std::string path = FindJapaneseFontFile();
    std::ifstream in(path, std::ios::binary);
    // An empty path opens nothing, and a file of zero bytes counts as no font.
    if (!path.empty() && in) bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (bytes.empty()) std::fprintf(stderr, "dialogs: no Japanese TrueType font found; texts show in ASCII only\n");
    return bytes;
  }();
  return data;
}

void CollectCodePoints(const std::string& utf8, std::set<unsigned>* out) {
  const char* text = utf8.data();
  const char* end = text + utf8.size();
  while (text < end) {
    unsigned c = 0;
    const int length = ImTextCharFromUtf8(&c, text, end);
    // A length of zero would never move past the bytes, so decoding stops there.
    if (length <= 0) break;
    text += length;
    // Control characters, the replacement character ImGui yields for bad bytes, and code points
    // beyond 0xFFFF are left out of the set.
    if (c >= 0x20 && c != 0xFFFD && c <= 0xFFFF) out->insert(c);
  }
}

bool BuildDialogFontAtlas(ImFontAtlas* atlas, const std::set<unsigned>& codePoints, ImVector<ImWchar>* ranges) {
  // Clear drops the previous fonts and texture, so every call rebuilds from nothing.
  atlas->Clear();
  const std::vector<unsigned char>& data = DialogFontData();
  if (data.empty()) {
    ImFontConfig config;
    config.SizePixels = kDialogFontPixels;
    atlas->AddFontDefault(&config);
    return atlas->Build();
  }
  ImFontGlyphRangesBuilder builder;
  builder.AddRanges(kBaseRanges);
  for (const unsigned c : codePoints) builder.AddChar(static_cast<ImWchar>(c));
  ranges->clear();
  // ImGui keeps a pointer to these ranges, not a copy, which is why they live in the caller's
  // *ranges.
  builder.BuildRanges(ranges);
  ImFontConfig config;
  // The bytes belong to the static vector, so the atlas must not free them; that is also why the
  // const_cast does no harm.
  config.FontDataOwnedByAtlas = false;
  // Without oversampling and with horizontal snapping, glyphs land on whole pixels.
  config.OversampleH = 1;
  config.OversampleV = 1;
  config.PixelSnapH = true;
  atlas->AddFontFromMemoryTTF(const_cast<unsigned char*>(data.data()), static_cast<int>(data.size()),
                              kDialogFontPixels, &config, ranges->Data);
  // Hinted, thin strokes such as an underscore's fill a row of pixels instead of greying two.
  return ImGuiFreeType::BuildFontAtlas(atlas, ImGuiFreeTypeBuilderFlags_ForceAutoHint);
}

}  // namespace plat
