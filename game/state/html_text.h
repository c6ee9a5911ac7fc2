// The text of the party page as it is built: code page 932 bytes. The buffer grows with the text,
// so no append can run past its end.
#pragma once

#include <string>
#include <string_view>

#include "engine/types.h"

extern std::string g_htmlText;

// Frees the text; its length becomes 0.
void ResetHtmlText();
// Appends the bytes as they are (markup and the page's own texts); a null text is ignored.
void AppendHtml(const char* text);
void AppendHtml(std::string_view text);
void AppendHtmlNumber(i64 value);
void AppendHtml3(const char* text1, i64 value, const char* text2);
// Appends a name from the records: at most the given bytes, up to a NUL, without a lead byte
// whose second byte is missing, with &, <, > and " written as character references. Those four
// bytes never occur as the second byte of a two-byte character, so the escape works byte-wise.
void AppendHtmlName(std::string_view name);

// The length of the text without a trailing lead byte that has lost its second byte.
std::size_t WholeCharacterLength(std::string_view text);
