/*
 * Checks the text helpers' byte arithmetic: UTF-8 is decoded one character at a time, and the
 * Shift-JIS width decides how long a string is and where it may be cut.
 */
#include "kit/text_codec.h"

#include <gtest/gtest.h>

#include "kit/kit.h"

using kit::detail::CutToSjisBytes;
using kit::detail::NextUtf8;

TEST(Utf8, DecodesAndFlagsMalformedBytesOneByOne) {
  const struct {
    const char* text;
    std::vector<char32_t> chars;
  } cases[] = {
      {"A\xC3\xA9", {U'A', U'é'}},
      {"\xE3\x81\x82\xEF\xBD\xB7", {U'あ', U'ｷ'}},
      {"\xF0\x9F\x98\x80", {0x1F600}},
      {"\xFF" "A", {0xFFFD, U'A'}},
      {"\xE3\x81", {0xFFFD, 0xFFFD}},                 // cut short
      {"\xC0\xAF", {0xFFFD, 0xFFFD}},                 // overlong
      {"\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}},     // surrogate
      {"\xF4\x90\x80\x80", {0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}},  // past U+10FFFF
  };
  for (const auto& c : cases) {
    std::vector<char32_t> got;
    const std::string_view text(c.text);
    // The loop has no step of its own: NextUtf8 must advance at by at least one byte, even on bad
    // input, or this never ends.
    for (std::size_t at = 0; at < text.size();) {
      bool malformed;
      got.push_back(NextUtf8(text, &at, &malformed));
    }
    EXPECT_EQ(got, c.chars) << c.text;
  }
}

TEST(SjisWidth, CountsAsciiAndHalfWidthKatakanaOnce) {
  const struct {
    const char* text;
    int bytes;
  } cases[] = {
      {"", 0},
      {"HP 100/200", 10},
      {"ｷｰ", 2},
      {"キー", 4},
      {"全角", 4},
      {"１２％★…", 10},
      {"\xE3\x80\x80", 2},  // U+3000
      {"ﾊﾞﾄﾙ", 4},
      {"\xFF\xFE", 2},      // stray bytes count one each
  };
  for (const auto& c : cases) EXPECT_EQ(SjisWidth(c.text), c.bytes) << c.text;
  EXPECT_EQ(SjisWidth(nullptr), 0);
}

TEST(SjisWidth, CutKeepsWholeCharacters) {
  // Each kana takes two bytes, so 5 bytes hold two of them and the odd byte stays unused rather
  // than splitting the third.
  EXPECT_EQ(CutToSjisBytes("あいう", 5), "あい");
  EXPECT_EQ(CutToSjisBytes("あいう", 6), "あいう");
  EXPECT_EQ(CutToSjisBytes("aｱあ", 3), "aｱ");
  EXPECT_EQ(CutToSjisBytes("aｱあ", 0), "");
}
