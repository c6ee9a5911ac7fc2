/*
 * Checks the code page 932 conversion both ways. Each TextCase pair must turn into the other
 * exactly, and malformed input in either encoding must become one '?' per bad unit while the bytes
 * around it still convert.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

namespace {

// One pair that must convert into each other in both directions. The pairs run from empty and
// plain ASCII through several kinds of Japanese text to an embedded zero byte.
struct TextCase {
  std::string utf8;
  std::string cp932;
};

class TextRoundTrip : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextRoundTrip, BothWays) {
  EXPECT_EQ(plat::Utf8ToCp932(GetParam().utf8), GetParam().cp932);
  EXPECT_EQ(plat::Cp932ToUtf8(GetParam().cp932), GetParam().utf8);
}

// The last case builds both strings with an explicit length of 3. Without that, the literal would
// stop at the '\0', and the test could not show that the conversion carries a zero byte through.
INSTANTIATE_TEST_SUITE_P(Texts, TextRoundTrip,
                         ::testing::Values(TextCase{"", ""}, TextCase{"Game Version : 1.4U\n", "Game Version : 1.4U\n"},
                                           TextCase{"カタカナ", "\x83\x4a\x83\x5e\x83\x4a\x83\x69"},
                                           TextCase{"ｶﾀｶﾅ", "\xb6\xc0\xb6\xc5"},
                                           TextCase{"～", "\x81\x60"}, TextCase{"Ⅰ Ⅱ", "\x87\x54 \x87\x55"},
                                           TextCase{"セーブ", "\x83\x5a\x81\x5b\x83\x75"},
                                           TextCase{"表示", "\x95\x5c\x8e\xa6"},
                                           TextCase{std::string("a\0b", 3), std::string("a\0b", 3)}));

// Malformed input, and the output with '?' standing for each byte or sequence that cannot be
// converted.
struct BadCase {
  std::string input;
  std::string output;
};

class Cp932BadBytes : public ::testing::TestWithParam<BadCase> {};

TEST_P(Cp932BadBytes, BecomeQuestionMarks) { EXPECT_EQ(plat::Cp932ToUtf8(GetParam().input), GetParam().output); }

// The literals are split, as in "\x80" "A", so that the hex escape cannot swallow a following
// hex-digit letter such as A or B. A lead byte at the end of the input also becomes one '?', and
// the character before it still converts.
INSTANTIATE_TEST_SUITE_P(Bytes, Cp932BadBytes,
                         ::testing::Values(BadCase{"\x80" "A", "?A"}, BadCase{"A\xa0\xfd" "B", "A??B"},
                                           BadCase{"\x83", "?"}, BadCase{"\x83\x4a\x83", "カ?"},
                                           // A lead byte with a byte that cannot follow it: only the lead
                                           // is dropped.
                                           BadCase{"\x83\x0a" "A", "?\nA"}));

class Utf8BadBytes : public ::testing::TestWithParam<BadCase> {};

TEST_P(Utf8BadBytes, BecomeQuestionMarks) { EXPECT_EQ(plat::Utf8ToCp932(GetParam().input), GetParam().output); }

// "\xe3\x82" "A" is a three-byte sequence cut after two bytes, and it yields a single '?'. Each
// two-byte é gives one '?' as well, so the output "?t?" has one mark per character, not one per
// byte.
INSTANTIATE_TEST_SUITE_P(Bytes, Utf8BadBytes,
                         ::testing::Values(BadCase{"\xff" "A", "?A"}, BadCase{"\xe3\x82" "A", "?A"},
                                           // A character with no code page 932 form counts once.
                                           BadCase{"a\xf0\x9f\x98\x80" "b", "a?b"},
                                           BadCase{"\xc3\xa9t\xc3\xa9", "?t?"}));

}  // namespace
