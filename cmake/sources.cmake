# The engine's sources, read by both builds: the native one (CMakeLists.txt) and the browser one
# (web/CMakeLists.txt). A .cpp file belongs to the folder it lies in, so a new file is picked up
# by both builds without being named anywhere; a new folder is named once, here.

set(QUORVEX_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/../src)
cmake_path(NORMAL_PATH QUORVEX_SOURCE_DIR)

# The game, one folder per subsystem, from the bottom up. Every front end runs all of it, on the
# numeric and text helpers (basic/) and the platform core (platform/).
set(QUORVEX_GAME_FOLDERS world textlib mouse graphics prompt sound getdata parser verbs shell)

# Files of the platform core and of the front ends' common folder that only the native front
# ends use: the PNG writer, the loader of the SDL module, the installed program's folders and
# its settings file.
set(QUORVEX_NATIVE_ONLY_SOURCES ${QUORVEX_SOURCE_DIR}/platform/png_file.cpp
                                ${QUORVEX_SOURCE_DIR}/frontends/sdl_module.cpp
                                ${QUORVEX_SOURCE_DIR}/frontends/game_paths.cpp
                                ${QUORVEX_SOURCE_DIR}/frontends/settings_file.cpp)

# The .cpp files of a folder under src/ (a front end's module entry point is built on its own).
function(quorvex_folder_sources out folder)
  file(GLOB found CONFIGURE_DEPENDS ${QUORVEX_SOURCE_DIR}/${folder}/*.cpp)
  list(FILTER found EXCLUDE REGEX "/module_entry\\.cpp$")
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Everything a front end runs on: the game, the platform core and the front ends' common folder
# (the engine's options, the front-end choice), without the native-only files.
function(quorvex_portable_sources out)
  set(all)
  foreach(folder basic platform ${QUORVEX_GAME_FOLDERS} frontends)
    quorvex_folder_sources(found ${folder})
    list(APPEND all ${found})
  endforeach()
  list(REMOVE_ITEM all ${QUORVEX_NATIVE_ONLY_SOURCES})
  set(${out} ${all} PARENT_SCOPE)
endfunction()
