# cmake --install puts the game under a prefix as its folder finder expects it:
#   bin/vorrendal, share/vorrendal/ (the game folder: archives and new-game
#   files), share/applications/vorrendal.desktop and
#   share/icons/hicolor/<size>/apps/vorrendal.png, and share/doc/vorrendal/
#   (the README, which the usage points to, and the docs it links to).
# The game writes nothing into share/vorrendal, which may be read-only: saves
# live in the player's folder (the same folder only for the prefix ~/.local).

install(SCRIPT ${CMAKE_SOURCE_DIR}/cmake/install_prefix.cmake)
install(TARGETS vorrendal RUNTIME DESTINATION bin)

# The game folder is laid out by scripts/game-folder from the data and asset
# tools of this build (scripts/play and scripts/test renew it). Installing
# lays it out where it is missing, and otherwise takes it as it is: laying it
# out again rewrites its data files under the tests that read them.
install(CODE "
  if(NOT EXISTS \"${CMAKE_BINARY_DIR}/game/save/data/DD01.kzd\")
    execute_process(COMMAND \"${CMAKE_SOURCE_DIR}/scripts/game-folder\" \"${CMAKE_BINARY_DIR}\"
                    RESULT_VARIABLE laid_out)
    if(NOT laid_out EQUAL 0)
      message(FATAL_ERROR \"no game folder in ${CMAKE_BINARY_DIR}/game: build every target first\")
    endif()
  endif()
")
# The archives, and of save/ only what makedata lays out, made anew: the
# build's game folder may have been played in, and the player's slots live
# in the player's folder, which a game installed into ~/.local shares with
# its game folder (~/.local/share/vorrendal); installing again must not
# empty them. Each prefix lays out in a scratch folder of its own.
install(CODE "
  string(MD5 prefix_key \"\${CMAKE_INSTALL_PREFIX}\")
  set(VORRENDAL_GAME_DIR \"${CMAKE_BINARY_DIR}/game\")
  set(VORRENDAL_MAKEDATA \"$<TARGET_FILE:makedata>\")
  set(VORRENDAL_LAYOUT \"${CMAKE_BINARY_DIR}/install-data/\${prefix_key}\")
  set(VORRENDAL_DESTINATION \"\${CMAKE_INSTALL_PREFIX}/share/vorrendal\")
  include(\"${CMAKE_SOURCE_DIR}/cmake/install_game_folder.cmake\")
")

# The icon, drawn by the asset generator like every other picture, in the
# sizes the desktop's icon theme looks for.
set(VORRENDAL_ICON_SIZES 48 128 256)
set(icon_dir ${CMAKE_BINARY_DIR}/desktop)
set(icon_files)
foreach(size IN LISTS VORRENDAL_ICON_SIZES)
  list(APPEND icon_files ${icon_dir}/img/Desktop_Icon${size}.png)
endforeach()
add_custom_command(OUTPUT ${icon_files}
                   COMMAND assetgen ${icon_dir} img/Desktop_Icon
                   DEPENDS assetgen
                   COMMENT "Drawing the desktop icon" VERBATIM)
add_custom_target(desktop_icon ALL DEPENDS ${icon_files})
foreach(size IN LISTS VORRENDAL_ICON_SIZES)
  install(FILES ${icon_dir}/img/Desktop_Icon${size}.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME vorrendal.png)
endforeach()

# The desktop entry names the installed program by its full path, which is
# known only when the prefix is (cmake --install --prefix). Each prefix gets
# its own copy, so that installs into two prefixes at once keep their own.
install(CODE "
  set(VORRENDAL_EXEC \"\${CMAKE_INSTALL_PREFIX}/bin/vorrendal\")
  string(MD5 prefix_key \"\${CMAKE_INSTALL_PREFIX}\")
  set(entry \"${CMAKE_BINARY_DIR}/desktop/\${prefix_key}/vorrendal.desktop\")
  configure_file(\"${CMAKE_SOURCE_DIR}/cmake/vorrendal.desktop.in\" \"\${entry}\" @ONLY)
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/share/applications\" TYPE FILE
       FILES \"\${entry}\")
  file(REMOVE_RECURSE \"${CMAKE_BINARY_DIR}/desktop/\${prefix_key}\")
")

# The README names the switches the usage only lists, and its links into
# docs/ (the kit's switches, the pictures) keep working beside it.
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION share/doc/vorrendal)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/docs DESTINATION share/doc/vorrendal)
