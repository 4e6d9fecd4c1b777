# Runs first at install time: the desktop entry names the program by its path
# under the prefix, so a prefix the entry cannot carry is refused before any
# file is put in place. A relative prefix would give an entry that starts
# nothing from the desktop's folder; the desktop entry's Exec key gives `"`,
# `` ` ``, `$`, `\` and `%` meanings of their own, and a line break would end
# the key.
set(prefix "${CMAKE_INSTALL_PREFIX}")
if(prefix MATCHES "[\"`$\\\\%\n\r\t]")
  message(FATAL_ERROR "install: the prefix holds a character a desktop entry cannot carry (\" ` $ \\ % or a control character); choose another")
endif()
if(NOT IS_ABSOLUTE "${prefix}")
  message(FATAL_ERROR "install: the prefix \"${prefix}\" is relative; give an absolute path (the desktop entry names the game by it)")
endif()
