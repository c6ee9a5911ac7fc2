/*
 * Keeps the growing page text in one string and appends raw bytes, numbers and escaped record
 * names to it.
 */
#include "game/state/html_text.h"

#include "engine/strings.h"

std::string g_htmlText;

// Swapping with an empty string releases the buffer's memory, which clear() would keep.
void ResetHtmlText() { std::string().swap(g_htmlText); }

void AppendHtml(const char* text) {
  if (text != nullptr) g_htmlText += text;
}

void AppendHtml(std::string_view text) { g_htmlText += text; }

void AppendHtmlNumber(i64 value) { g_htmlText += std::to_string(value); }

void AppendHtml3(const char* text1, i64 value, const char* text2) {
  AppendHtml(text1);
  AppendHtmlNumber(value);
  AppendHtml(text2);
}

std::size_t WholeCharacterLength(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const bool lead = IsLeadByte(static_cast<u8>(text[i]));
    // A lead byte with no byte after it ends the scan, so "A" followed by a lone lead byte gives
    // 1.
    if (lead && i + 1 >= text.size()) break;
    i += lead ? 2 : 1;
  }
  return i;
}

void AppendHtmlName(std::string_view name) {
  const std::size_t end = name.find('\0');
  // Record fields may lack a NUL, so the view is cut only when one is found.
  if (end != std::string_view::npos) name = name.substr(0, end);
  name = name.substr(0, WholeCharacterLength(name));
  for (const char ch : name) {
    switch (ch) {
      case '&': g_htmlText += "&amp;"; break;
      case '<': g_htmlText += "&lt;"; break;
      case '>': g_htmlText += "&gt;"; break;
      case '"': g_htmlText += "&quot;"; break;
      default: g_htmlText += ch; break;
    }
  }
}
