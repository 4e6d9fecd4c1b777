// Bytes the game was handed from outside (a line of an input file, a
// switch's value, a path the player gave) made fit to stand in a line on
// stderr: such bytes may carry a terminal's escape sequences, a NUL that
// ends the line early for printf, or a megabyte with no newline.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kit {

// The most bytes a quoted value takes on a line, the mark of a cut aside.
inline constexpr std::size_t kQuotedMost = 160;

// The bytes as text that shows each of them and moves the terminal nowhere:
// UTF-8 passes as it is, but for the control characters, which are written
// \t, \n, \r or \xHH (ESC is \x1b, DEL \x7f), the C1 controls, written
// \u0080 to \u009f, and the characters that show nothing: the format
// characters (a zero-width space \u200b, the marks that turn a line's
// direction \u202a to \u202e and \u2066 to \u2069, a byte order mark
// \ufeff, a soft hyphen \u00ad), the default-ignorable code points (the
// combining grapheme joiner \u034f, a variation selector \ufe0f, the Hangul
// filler \u3164), the line and paragraph separators \u2028 and \u2029,
// the spaces other than U+0020 (a no-break space \u00a0, the wide space
// \u3000, \u2000 to \u200a, \u202f, \u205f), the noncharacters
// (\ufffe, \ufdd0), the combining marks any character takes (an acute
// \u0301, an enclosing circle \u20dd, the kana's voiced mark \u3099) and
// the blank braille pattern \u2800; those past U+FFFF as \U000e0001. A byte that is no
// part of well-formed UTF-8 is \xHH, a backslash is doubled, and a quote '
// is \', so that a value in single quotes ends where the line shows it end.
// What would come out longer than `most` bytes keeps its start and its end,
// the middle cut out and counted: "start...(1048412 bytes cut)...end".
std::string Quoted(std::string_view bytes, std::size_t most = kQuotedMost);

// A path as every line the game and its tools print names one: Quoted, in
// single quotes, so that an empty one, a space at its end or a quote inside
// shows where it ends ('o\'brien/save'), and whole: a line that tells the
// player what to move or remove is followed by typing the path it names,
// which no cut of a deep home folder's leaves possible. A path the system
// takes is shorter than PATH_MAX bytes; what is not names no file, and is
// cut as NamedValue cuts.
std::string Named(std::string_view path);

// A value from outside that is no path (a switch's value that names none,
// a word of the input script, an argument, a display's or driver's name, a
// name read from an archive's tables) as Named shows one, but cut as Quoted cuts past
// `most` bytes: one such value may be a megabyte with no newline.
std::string NamedValue(std::string_view bytes, std::size_t most = kQuotedMost);

// As Quoted, but a quote ' stays as it is: for a library's own words, such
// as SDL's "Couldn't open audio device", which stand in no quotes.
std::string QuotedProse(std::string_view bytes, std::size_t most = kQuotedMost);

}  // namespace kit
