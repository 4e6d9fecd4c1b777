# Puts the game folder in place under a prefix (run by cmake --install, see
# install.cmake): the archives and asset folders of VORRENDAL_GAME_DIR, and
# in save/data/ exactly what makedata lays out, made anew by
# VORRENDAL_MAKEDATA in the scratch folder VORRENDAL_LAYOUT. The build's own
# save/ is never shipped: a game started there without a folder of the
# player's keeps its lock, working maps and slots in it, which belong to
# that player. What stands under VORRENDAL_DESTINATION/save/ besides the new
# game's files (slots, a lock, working maps: with the prefix ~/.local it is
# the player's own folder) stays as it is.
foreach(var VORRENDAL_GAME_DIR VORRENDAL_MAKEDATA VORRENDAL_LAYOUT VORRENDAL_DESTINATION)
  if("${${var}}" STREQUAL "")
    message(FATAL_ERROR "install: ${var} is not set")
  endif()
endforeach()

file(GLOB entries LIST_DIRECTORIES true RELATIVE "${VORRENDAL_GAME_DIR}" "${VORRENDAL_GAME_DIR}/*")
list(SORT entries)
foreach(name IN LISTS entries)
  # Dot files are the layout's own stamps.
  if(name STREQUAL "save" OR name MATCHES "^\\.")
    continue()
  endif()
  if(IS_DIRECTORY "${VORRENDAL_GAME_DIR}/${name}")
    file(INSTALL DESTINATION "${VORRENDAL_DESTINATION}" TYPE DIRECTORY FILES "${VORRENDAL_GAME_DIR}/${name}")
  else()
    file(INSTALL DESTINATION "${VORRENDAL_DESTINATION}" TYPE FILE FILES "${VORRENDAL_GAME_DIR}/${name}")
  endif()
endforeach()

file(REMOVE_RECURSE "${VORRENDAL_LAYOUT}")
file(MAKE_DIRECTORY "${VORRENDAL_LAYOUT}")
execute_process(COMMAND "${VORRENDAL_MAKEDATA}" "${VORRENDAL_LAYOUT}" RESULT_VARIABLE made)
if(NOT made EQUAL 0)
  file(REMOVE_RECURSE "${VORRENDAL_LAYOUT}")
  message(FATAL_ERROR "install: ${VORRENDAL_MAKEDATA} could not lay out the new game's files (${made})")
endif()
file(INSTALL DESTINATION "${VORRENDAL_DESTINATION}/save" TYPE DIRECTORY FILES "${VORRENDAL_LAYOUT}/save/data")
file(REMOVE_RECURSE "${VORRENDAL_LAYOUT}")
