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

# A picture with a small copy beside it (<name>.preview.png, tools/art) is not needed whole for the first
# frame: the package holds the copy in its place, the picture lies beside the package in assets/, and
# the page fetches it after its first frame (BrowserPage).
file(GLOB_RECURSE _previews RELATIVE ${PUSTOSH_WEB_ASSETS} CONFIGURE_DEPENDS ${PUSTOSH_WEB_ASSETS}/*.preview.png)
set(PUSTOSH_WEB_LATER)
set(_preview_options)
foreach(_preview ${_previews})
  string(REGEX REPLACE "\\.preview\\.png$" ".png" _whole ${_preview})
  list(APPEND PUSTOSH_WEB_LATER ${_whole})
  list(APPEND _preview_options "SHELL:--exclude-file */${_whole}"
       "SHELL:--preload-file ${PUSTOSH_WEB_ASSETS}/${_preview}@/assets/${_whole}")
endforeach()
list(JOIN PUSTOSH_WEB_LATER "|" PUSTOSH_WEB_LATER_FILES)
target_compile_definitions(engine_sdl PRIVATE PUSTOSH_WEB_LATER="${PUSTOSH_WEB_LATER_FILES}")

# The page: index.html, its script, the module and the packed assets, all under build-web/. The music
# stays out of the package, which the first frame waits for: it lies beside it in assets/, and the game
# fetches a piece when it first plays it.
set(_web ${CMAKE_SOURCE_DIR}/engine/platform/web)
set(PUSTOSH_WEB_LINK_OPTIONS
  "SHELL:--shell-file ${_web}/shell.html"
  "SHELL:--js-library ${_web}/library_pustosh.js"
  "SHELL:--preload-file ${PUSTOSH_WEB_ASSETS}@/assets"
  "SHELL:--exclude-file */GameSounds/Music/*"
  ${_preview_options}
  -lidbfs.js
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  -sEXPORTED_RUNTIME_METHODS=ccall
  -sMIN_WEBGL_VERSION=1
  # SDL's renderer asks for no WebGL extension, and turning on every one the browser has costs the
  # context about 20 ms before the first frame.
  -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0
  -sMINIFY_HTML=0)
# What the page's post-build step makes from (CMakeLists.txt) relinks too, so it is never stale.
set(PUSTOSH_WEB_LINK_DEPENDS ${_web}/shell.html ${_web}/library_pustosh.js ${_web}/service-worker.js
    ${_web}/manifest.webmanifest ${CMAKE_SOURCE_DIR}/tools/web/make-offline.mjs
    ${CMAKE_SOURCE_DIR}/tools/art/make-app-icons.mjs ${CMAKE_SOURCE_DIR}/assets/style.json)
