// Bytes from outside quoted for a line on stderr.
#include "kit/quote.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

using kit::Quoted;
using namespace std::string_literals;

TEST(Quoted, ShowsEveryByteAndMovesTheTerminalNowhere) {
  struct Case {
    std::string bytes;
    std::string shown;
  };
  const Case cases[] = {
      {"", ""},
      {"keys.txt", "keys.txt"},
      {"セーブ/walk.txt", "セーブ/walk.txt"},
      {"a\tb\nc\rd", "a\\tb\\nc\\rd"},
      {"\x1b[2J\x1b]0;title\x07", "\\x1b[2J\\x1b]0;title\\x07"},
      {"before\0after"s, "before\\x00after"},
      {"\x7f", "\\x7f"},
      {"back\\slash", "back\\\\slash"},
      // A quote inside a value that stands in quotes.
      {"it's", "it\\'s"},
      {"' x='", "\\' x=\\'"},
      // C1 controls (CSI is U+009B) and the first character shown past them.
      {"\xC2\x9B" "31m\xC2\x85\xC2\xA1", "\\u009b31m\\u0085\xC2\xA1"},
      // No part of well-formed UTF-8: a stray continuation, a cut sequence,
      // overlong forms, a surrogate, past U+10FFFF, bytes no sequence starts with.
      {"\x80", "\\x80"},
      {"\xE3\x82", "\\xe3\\x82"},
      {"\xC0\xAF", "\\xc0\\xaf"},
      {"\xE0\x80\xAF", "\\xe0\\x80\\xaf"},
      {"\xED\xA0\x80", "\\xed\\xa0\\x80"},
      {"\xF4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
      {"\xFE\xFF", "\\xfe\\xff"},
      {"\xF0\x9F\x8E\xB2", "\xF0\x9F\x8E\xB2"},
      // Format characters, which show nothing: a zero-width space and its
      // joiners, a byte order mark inside a line, the marks that turn a
      // line's direction, a soft hyphen, the Arabic letter mark, a word
      // joiner, a tag; and the visible characters beside them.
      {"Z\xE2\x80\x8B", "Z\\u200b"},
      {"\xE2\x80\x8C\xE2\x80\x8D\xE2\x80\x8E\xE2\x80\x8F", "\\u200c\\u200d\\u200e\\u200f"},
      {"1 \xEF\xBB\xBFZ", "1 \\ufeffZ"},
      {"\xE2\x80\xAA\xE2\x80\xAB\xE2\x80\xAC\xE2\x80\xAD\xE2\x80\xAE", "\\u202a\\u202b\\u202c\\u202d\\u202e"},
      {"\xE2\x81\xA6\xE2\x81\xA7\xE2\x81\xA8\xE2\x81\xA9", "\\u2066\\u2067\\u2068\\u2069"},
      {"\xC2\xAD\xD8\x9C\xE2\x81\xA0\xE2\x81\xA4", "\\u00ad\\u061c\\u2060\\u2064"},
      {"\xF3\xA0\x80\x81", "\\U000e0001"},
      // Default-ignorable code points, which show nothing either: the
      // combining grapheme joiner, variation selectors, the Hangul fillers,
      // one kept unassigned for more of them; and the line and paragraph
      // separators, which some terminals take for a new line.
      {"a\xCD\x8F" "b", "a\\u034fb"},
      {"\xE2\x9D\xA4\xEF\xB8\x8F\xEF\xB8\x80", "\xE2\x9D\xA4\\ufe0f\\ufe00"},
      {"\xE3\x85\xA4\xEF\xBE\xA0\xE1\x85\x9F", "\\u3164\\uffa0\\u115f"},
      {"\xE2\x81\xA5\xF3\xA0\x84\x80", "\\u2065\\U000e0100"},
      {"one\xE2\x80\xA8two\xE2\x80\xA9", "one\\u2028two\\u2029"},
      // Spaces other than U+0020, which read as one: a no-break space, the
      // wide space a Japanese input method types, the Ogham space mark, the
      // typographic spaces, the narrow no-break and the mathematical space.
      {"Z\xE3\x80\x80X", "Z\\u3000X"},
      {"a\xC2\xA0" "b\xE1\x9A\x80", "a\\u00a0b\\u1680"},
      {"\xE2\x80\x80\xE2\x80\x8A\xE2\x80\xAF\xE2\x81\x9F", "\\u2000\\u200a\\u202f\\u205f"},
      // Noncharacters, which no text holds: the last two of each plane and
      // the run kept inside Arabic's presentation forms.
      {"\xEF\xBF\xBE\xEF\xBF\xBF\xF4\x8F\xBF\xBF\xF0\x9F\xBF\xBE\xEF\xB7\x90\xEF\xB7\xAF",
       "\\ufffe\\uffff\\U0010ffff\\U0001fffe\\ufdd0\\ufdef"},
      // Combining marks of no script, which any character takes, drawn on
      // the quote before a value or stacked over the lines around: from
      // the diacritical marks, their extended and supplement blocks, those
      // for symbols (an enclosing circle), the half marks and the kana's
      // voiced marks of a decomposed name (デ as テ and U+3099); and the
      // blank braille pattern, a space to the eye.
      {"e\xCC\x81\xCD\xAF\xCC\x80", "e\\u0301\\u036f\\u0300"},
      {"\xE1\xAA\xB0\xE1\xAB\xBF\xE1\xB7\x80\xE1\xB7\xBF", "\\u1ab0\\u1aff\\u1dc0\\u1dff"},
      {"1\xE2\x83\x9D\xE2\x83\x90\xE2\x83\xBF\xEF\xB8\xA0\xEF\xB8\xAF", "1\\u20dd\\u20d0\\u20ff\\ufe20\\ufe2f"},
      {"\xE3\x83\x86\xE3\x82\x99\xE3\x83\x8F\xE3\x82\x9A", "\xE3\x83\x86\\u3099\xE3\x83\x8F\\u309a"},
      {"a\xE2\xA0\x80" "b", "a\\u2800b"},
      // The characters beside those ranges show and pass: a modifier letter,
      // a Greek letter, a modifier small letter, a braille dot, the spacing
      // voiced marks, a presentation form, and a precomposed デ.
      {"\xCB\xBF\xCD\xB0\xE1\xB6\xBF\xE2\xA0\x81\xE3\x82\x9B\xE3\x82\x9C\xEF\xB8\xB0\xE3\x83\x87",
       "\xCB\xBF\xCD\xB0\xE1\xB6\xBF\xE2\xA0\x81\xE3\x82\x9B\xE3\x82\x9C\xEF\xB8\xB0\xE3\x83\x87"},
      {"\xC2\xAC\xE2\x80\x90\xE2\x80\xA7\xE2\x80\xB0\xE2\x81\x9E\xE3\x80\x81\xEF\xB7\x8F\xEF\xB7\xB0"
       "\xEF\xBB\xBE\xEF\xBF\xBD\xE3\x85\xA3\xF0\x9F\xBF\xBD",
       "\xC2\xAC\xE2\x80\x90\xE2\x80\xA7\xE2\x80\xB0\xE2\x81\x9E\xE3\x80\x81\xEF\xB7\x8F\xEF\xB7\xB0"
       "\xEF\xBB\xBE\xEF\xBF\xBD\xE3\x85\xA3\xF0\x9F\xBF\xBD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(Quoted(c.bytes), c.shown);
  }
}

// Every value and path a line names stands in single quotes: an empty one,
// a space at its end and a quote inside all show where it ends.
TEST(Quoted, ANamedValueStandsInQuotes) {
  EXPECT_EQ(kit::Named(""), "''");
  EXPECT_EQ(kit::Named("dummy "), "'dummy '");
  EXPECT_EQ(kit::Named("o'brien/save"), "'o\\'brien/save'");
  EXPECT_EQ(kit::Named("Z\xE3\x80\x80X"), "'Z\\u3000X'");
  EXPECT_EQ(kit::NamedValue(std::string(100, '\x1b'), 12), "'\\x1b\\x1b...(97 bytes cut)...\\x1b'");
}

// A path a line tells the player to move or remove is whole, however deep the
// home folder: only one no system takes (PATH_MAX bytes or more) is cut. A
// value from outside is cut past 160 bytes, as Quoted cuts.
TEST(Quoted, APathIsNamedWholeAndAValueCut) {
  const std::string deep = "/home/" + std::string(3000, 'd') + "/\x1b/.local/share/vorrendal/save/save1.old.42";
  const std::string shown = "/home/" + std::string(3000, 'd') + "/\\x1b/.local/share/vorrendal/save/save1.old.42";
  EXPECT_EQ(kit::Named(deep), "'" + shown + "'");
  const std::string longest(PATH_MAX - 1, 'p');
  EXPECT_EQ(kit::Named(longest), "'" + longest + "'");
  const std::string none(PATH_MAX, 'p');
  EXPECT_EQ(kit::Named(none), "'" + std::string(107, 'p') + "...(3936 bytes cut)..." + std::string(53, 'p') + "'");
  EXPECT_EQ(kit::NamedValue(deep), "'" + kit::Quoted(deep) + "'");
  EXPECT_EQ(kit::NamedValue(std::string(300, 'v')),
            "'" + std::string(107, 'v') + "...(140 bytes cut)..." + std::string(53, 'v') + "'");
}

// A library's words stand in no quotes: a quote there is an apostrophe,
// and everything else is shown as Quoted shows it.
TEST(Quoted, ALibrarysWordsKeepTheirApostrophes) {
  EXPECT_EQ(kit::QuotedProse("ALSA: Couldn't open audio device"), "ALSA: Couldn't open audio device");
  EXPECT_EQ(kit::QuotedProse("x11 'zz\x1b[2J\xE2\x80\xA8'"), "x11 'zz\\x1b[2J\\u2028'");
  EXPECT_EQ(kit::QuotedProse(std::string(100, '\x1b'), 12), "\\x1b\\x1b...(97 bytes cut)...\\x1b");
}

TEST(Quoted, ALongValueKeepsItsStartAndEndAndCountsWhatIsCut) {
  // Within the room: whole.
  EXPECT_EQ(Quoted(std::string(160, 'a')), std::string(160, 'a'));
  EXPECT_EQ(Quoted(std::string(40, '\x1b')).size(), 160u);
  // A megabyte on one line: 107 bytes of the start, 53 of the end.
  const std::string line = "1 " + std::string(1 << 20, 'Z') + " end";
  EXPECT_EQ(Quoted(line), "1 " + std::string(105, 'Z') + "...(1048422 bytes cut)..." + std::string(49, 'Z') + " end");
  // The room counts what is shown: escapes take four bytes apiece, and a
  // character is never cut in two.
  EXPECT_EQ(Quoted(std::string(100, '\x1b'), 12), "\\x1b\\x1b...(97 bytes cut)...\\x1b");
  EXPECT_EQ(Quoted("ああああああ", 8), "ああ...(12 bytes cut)...");
  EXPECT_EQ(Quoted("ああああああ", 12), "ああ...(9 bytes cut)...あ");
  // A path keeps its file's name.
  const std::string path = "/home/player/" + std::string(300, 'd') + "/walk.txt";
  const std::string shown = Quoted(path);
  EXPECT_EQ(shown.substr(shown.size() - 9), "/walk.txt");
  EXPECT_LE(shown.size(), 160u + std::string("...(300 bytes cut)...").size());
}

}  // namespace
