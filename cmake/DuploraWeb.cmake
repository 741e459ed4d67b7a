# The web build's libraries: built with Emscripten from Debian's source packages by scripts/web-deps
# into one prefix (DUPLORA_WEB_PREFIX), found there under the names the desktop build uses.
set(DUPLORA_WEB_PREFIX "${CMAKE_SOURCE_DIR}/build/web-deps/prefix" CACHE PATH "The web build's libraries")
list(APPEND CMAKE_FIND_ROOT_PATH "${DUPLORA_WEB_PREFIX}")
list(APPEND CMAKE_PREFIX_PATH "${DUPLORA_WEB_PREFIX}")

find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(ZLIB REQUIRED)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
# Emscripten's own sysroot has an SDL2 package that stands for its downloaded port: the one built here
# is named outright.
find_package(SDL2 CONFIG REQUIRED PATHS "${DUPLORA_WEB_PREFIX}/lib/cmake/SDL2" NO_DEFAULT_PATH)
find_package(freetype CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
find_package(SDL2_image CONFIG REQUIRED)
find_package(Ogg CONFIG REQUIRED)
find_package(Vorbis CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)

# The header-only libraries are copied into the prefix from the system's packages.
foreach(name nlohmann_json::nlohmann_json CLI11::CLI11)
  add_library(${name} INTERFACE IMPORTED)
  target_include_directories(${name} INTERFACE "${DUPLORA_WEB_PREFIX}/include")
endforeach()

# The desktop build finds SDL and its companions, and the Vorbis decoder, through pkg-config under
# these names.
add_library(PkgConfig::VORBISFILE INTERFACE IMPORTED)
target_link_libraries(PkgConfig::VORBISFILE INTERFACE Vorbis::vorbisfile Vorbis::vorbis Ogg::ogg)
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_link_libraries(PkgConfig::SDL2 INTERFACE SDL2_ttf::SDL2_ttf-static SDL2_image::SDL2_image-static
  SDL2_mixer::SDL2_mixer-static SDL2::SDL2-static freetype PkgConfig::VORBISFILE)
