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

# Of the top of the game folder, only what the game reads: each asset
# folder's archive and the loose folder (src/shell/shell.cpp, AssetFolders;
# tests/structure/asset_folders_test.cpp holds the lists equal), whichever
# stands. A core dump, a player's stray file or anything else
# there is none of the game's and stays behind.
foreach(folder img img2 wav bgm bgm2 bgm3)
  string(TOUPPER "${folder}.DXA" archive)
  set(path "${VORRENDAL_GAME_DIR}/${archive}")
  if(IS_DIRECTORY "${path}")
    message(FATAL_ERROR "install: ${path} is a folder, not an archive")
  elseif(EXISTS "${path}")
    file(INSTALL DESTINATION "${VORRENDAL_DESTINATION}" TYPE FILE FILES "${path}")
  endif()
  set(path "${VORRENDAL_GAME_DIR}/${folder}")
  if(IS_DIRECTORY "${path}")
    file(INSTALL DESTINATION "${VORRENDAL_DESTINATION}" TYPE DIRECTORY FILES "${path}")
  elseif(EXISTS "${path}")
    message(FATAL_ERROR "install: ${path} is not a folder")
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
