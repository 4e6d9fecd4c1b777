// A display that no X server can answer, for the tests of a display that
// refuses the game: DISPLAY names a socket in a folder that does not exist
// (a display number such as :77 may well have a server on some machine).
#pragma once

inline constexpr char kNoDisplay[] = "/nonexistent/vorrendal/X0";
