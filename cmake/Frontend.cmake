# The SDL2 front end: window, drawing, input and sound. The only code that includes SDL.
# Without the SDL development packages the game still builds, headless only.
find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
  pkg_check_modules(PUSTOSH_SDL IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image libpng)
endif()
if(NOT PUSTOSH_SDL_FOUND)
  message(WARNING "SDL2, SDL2_ttf, SDL2_image or libpng not found: building without the front end (run tools/install-deps.sh)")
  return()
endif()

file(GLOB ENGINE_SDL_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/engine/platform/sdl/*.cpp)
add_library(engine_sdl OBJECT ${ENGINE_SDL_SOURCES})
target_link_libraries(engine_sdl PUBLIC engine PkgConfig::PUSTOSH_SDL)
pustosh_warnings(engine_sdl)
pustosh_precompile(engine_sdl <SDL.h> <SDL_image.h>)
