# How the native programs are linked so that they start fast. Most of a start used to go to the
# dynamic loader: mapping libraries, binding their symbols and relocating the program.
#
# ncurses, libpng and zlib are taken from their archives (PkgConfig::NCURSESW and qv_png below).
# The SDL module, a shared object, cannot take the archives' code and links the shared libpng.
set(shared_suffixes ${CMAKE_FIND_LIBRARY_SUFFIXES})
set(CMAKE_FIND_LIBRARY_SUFFIXES .a)
pkg_check_modules(NCURSESW REQUIRED IMPORTED_TARGET ncursesw)
find_library(PNG_ARCHIVE png16 REQUIRED)
find_library(ZLIB_ARCHIVE z REQUIRED)
set(CMAKE_FIND_LIBRARY_SUFFIXES ${shared_suffixes})
add_library(qv_png INTERFACE)
set(in_module "$<STREQUAL:$<TARGET_PROPERTY:TYPE>,MODULE_LIBRARY>")
target_link_libraries(qv_png INTERFACE "$<IF:${in_module},PNG::PNG,${PNG_ARCHIVE}>"
                                       "$<$<NOT:${in_module}>:${ZLIB_ARCHIVE};m>")
target_include_directories(qv_png INTERFACE ${PNG_INCLUDE_DIRS})

# A program that starts often (the game, the data compiler). Libraries nothing calls are not
# loaded: the emulator library goes with the headless WAV writer. The C++ library is linked in:
# its symbols are bound when the program is linked, not at every start, and only the parts the
# program uses are mapped. The program is not position-independent, so the loader has no
# addresses of its own to relocate (over 5,000 in the game, each a write into a page of its own
# at start). The sanitizers need the shared runtime and a position-independent program.
function(quorvex_fast_start target)
  target_link_options(${target} PRIVATE -Wl,--as-needed)
  if(NOT QUORVEX_SANITIZE)
    target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc -no-pie)
  endif()
endfunction()
