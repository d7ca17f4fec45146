# The web build (emcmake, driven by tools/web-build.sh): the same game with the SDL front end, linked against
# the libraries tools/web-deps.sh built into PUSTOSH_WEB_PREFIX, and the asset folder of a native build
# (its generators run on this machine, not in the browser) packed beside the module.
set(PUSTOSH_WEB_PREFIX "" CACHE PATH "Prefix of the web libraries (tools/web-deps.sh)")
set(PUSTOSH_WEB_ASSETS "" CACHE PATH "Asset folder of a native build, packed for the page")
foreach(_setting PUSTOSH_WEB_PREFIX PUSTOSH_WEB_ASSETS)
  if(NOT IS_DIRECTORY "${${_setting}}")
    message(FATAL_ERROR "${_setting} must name a folder (tools/web-build.sh sets it)")
  endif()
endforeach()

set(_lib ${PUSTOSH_WEB_PREFIX}/lib)
add_library(pustosh_web_sdl INTERFACE)
target_include_directories(pustosh_web_sdl SYSTEM INTERFACE ${PUSTOSH_WEB_PREFIX}/include/SDL2)
target_link_libraries(pustosh_web_sdl INTERFACE
  ${_lib}/libSDL2_image.a ${_lib}/libSDL2_ttf.a ${_lib}/libfreetype.a ${_lib}/libSDL2.a)

file(GLOB ENGINE_SDL_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/engine/platform/sdl/*.cpp ${CMAKE_SOURCE_DIR}/engine/platform/web/*.cpp)
add_library(engine_sdl OBJECT ${ENGINE_SDL_SOURCES})
target_link_libraries(engine_sdl PUBLIC engine pustosh_web_sdl)
pustosh_warnings(engine_sdl)

# The page: index.html, its script, the module and the packed assets, all under build-web/. The music
# stays out of the package, which the first frame waits for: it lies beside it in assets/, and the game
# fetches a piece when it first plays it.
set(_web ${CMAKE_SOURCE_DIR}/engine/platform/web)
set(PUSTOSH_WEB_LINK_OPTIONS
  "SHELL:--shell-file ${_web}/shell.html"
  "SHELL:--js-library ${_web}/library_pustosh.js"
  "SHELL:--preload-file ${PUSTOSH_WEB_ASSETS}@/assets"
  "SHELL:--exclude-file */GameSounds/Music/*"
  -lidbfs.js
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  -sEXPORTED_RUNTIME_METHODS=ccall
  -sMIN_WEBGL_VERSION=1
  -sMINIFY_HTML=0)
# What the page's post-build step makes from (CMakeLists.txt) relinks too, so it is never stale.
set(PUSTOSH_WEB_LINK_DEPENDS ${_web}/shell.html ${_web}/library_pustosh.js ${_web}/service-worker.js
    ${_web}/manifest.webmanifest ${CMAKE_SOURCE_DIR}/tools/web/make-offline.mjs
    ${CMAKE_SOURCE_DIR}/tools/art/make-app-icons.mjs ${CMAKE_SOURCE_DIR}/assets/style.json)
