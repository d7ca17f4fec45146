# Build-time assets: nothing generated is committed, the build makes it all in ${CMAKE_BINARY_DIR}/assets.
#   - the repository's assets/ tree (scenes, templates, the icon map, manifests), copied on every build;
#   - the font, from the system's DejaVu package;
#   - pictures: one SVG per icon map entry, drawn from the game-icons set that npm brings;
#   - our own pictures (frames, the wasteland, the map): PNG files painted by tools/art from assets/style.json;
#   - sounds and music: WAV files written by our synthesizer from assets/sounds.json.

set(PUSTOSH_ASSET_DIR ${CMAKE_BINARY_DIR}/assets)

# Font: DejaVu covers Cyrillic and the ruble sign. Only the scripts and signs a text of the game (or a
# name a player types) may hold are kept: Latin, Cyrillic, punctuation, currency, arrows, mathematical
# signs, blocks and shapes. The whole font is five times the size, most of it in the page's download.
find_program(PUSTOSH_FONT_SUBSET pyftsubset)
if(NOT PUSTOSH_FONT_SUBSET)
  message(FATAL_ERROR "pyftsubset is missing: run tools/install-deps.sh (fonttools)")
endif()
set(_font_unicodes "U+0020-007E,U+00A0-017F,U+0400-045F,U+0490-0491,U+2010-205E,U+20A0-20C0,U+2100-21FF,U+2200-22FF,U+2580-25FF")
set(_font_dir /usr/share/fonts/truetype/dejavu)
set(_font_outputs)
foreach(_font DejaVuSans.ttf)
  if(NOT EXISTS ${_font_dir}/${_font})
    message(FATAL_ERROR "${_font_dir}/${_font} is missing: run tools/install-deps.sh (fonts-dejavu-core)")
  endif()
  add_custom_command(
    OUTPUT ${PUSTOSH_ASSET_DIR}/Fonts/${_font}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PUSTOSH_ASSET_DIR}/Fonts
    COMMAND ${PUSTOSH_FONT_SUBSET} ${_font_dir}/${_font} --unicodes=${_font_unicodes} --layout-features=* --drop-tables+=FFTM
            --output-file=${PUSTOSH_ASSET_DIR}/Fonts/${_font}
    DEPENDS ${_font_dir}/${_font}
    COMMENT "Keeping the font's Latin, Cyrillic and signs"
    VERBATIM)
  list(APPEND _font_outputs ${PUSTOSH_ASSET_DIR}/Fonts/${_font})
endforeach()

# Pictures. The icon set comes through npm from the pinned lock; it is installed in the build tree, never in
# the sources, and again only when the lock changes.
find_program(PUSTOSH_NODE node REQUIRED)
find_program(PUSTOSH_NPM npm REQUIRED)
set(_icons_src ${CMAKE_SOURCE_DIR}/tools/icons)
set(_npm_dir ${CMAKE_BINARY_DIR}/npm)
set(_npm_stamp ${_npm_dir}/installed.stamp)
add_custom_command(
  OUTPUT ${_npm_stamp}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${_npm_dir}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${_icons_src}/package.json ${_icons_src}/package-lock.json ${_npm_dir}
  COMMAND ${PUSTOSH_NPM} ci --prefix ${_npm_dir} --no-audit --no-fund --ignore-scripts --loglevel=error
  COMMAND ${CMAKE_COMMAND} -E touch ${_npm_stamp}
  DEPENDS ${_icons_src}/package.json ${_icons_src}/package-lock.json
  COMMENT "Installing the icon set"
  VERBATIM)

set(_icons_stamp ${CMAKE_BINARY_DIR}/icons.stamp)
add_custom_command(
  OUTPUT ${_icons_stamp}
  COMMAND ${PUSTOSH_NODE} ${_icons_src}/make-icons.mjs
          ${_npm_dir}/node_modules/@iconify-json/game-icons/icons.json
          ${CMAKE_SOURCE_DIR}/assets/icons.json ${PUSTOSH_ASSET_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${_icons_stamp}
  DEPENDS ${_npm_stamp} ${_icons_src}/make-icons.mjs ${CMAKE_SOURCE_DIR}/assets/icons.json
  COMMENT "Drawing the pictures"
  VERBATIM)

# Frames and scenery, painted by our own tool: plain node, no packages.
file(GLOB _art_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/art/*.mjs)
set(_art_stamp ${CMAKE_BINARY_DIR}/art.stamp)
add_custom_command(
  OUTPUT ${_art_stamp}
  COMMAND ${PUSTOSH_NODE} ${CMAKE_SOURCE_DIR}/tools/art/make-art.mjs ${CMAKE_SOURCE_DIR}/assets/style.json ${PUSTOSH_ASSET_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${_art_stamp}
  DEPENDS ${_art_sources} ${CMAKE_SOURCE_DIR}/assets/style.json
  COMMENT "Painting the frames and the scenery"
  VERBATIM)

# Sounds and music: our own synthesizer, a host tool that needs nothing but the standard library and JSON.
file(GLOB _synth_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/synth/*.cpp)
list(FILTER _synth_sources EXCLUDE REGEX "/main\\.cpp$")
# It encodes with the game's own codec.
list(APPEND _synth_sources ${CMAKE_SOURCE_DIR}/engine/audio/ImaAdpcm.cpp
  ${CMAKE_SOURCE_DIR}/engine/audio/PageAllocator.cpp)
add_library(pustosh_synth_core STATIC ${_synth_sources})
target_include_directories(pustosh_synth_core PUBLIC ${CMAKE_SOURCE_DIR})
pustosh_warnings(pustosh_synth_core)
# It runs in every build, debug and sanitizer builds too: optimized, it takes a second or two there.
target_compile_options(pustosh_synth_core PRIVATE -O2)
add_executable(pustosh_synth ${CMAKE_SOURCE_DIR}/tools/synth/main.cpp)
target_link_libraries(pustosh_synth PRIVATE pustosh_synth_core nlohmann_json::nlohmann_json)
pustosh_warnings(pustosh_synth)

# The music also as Ogg Vorbis, which the web page fetches instead (a quarter of the bytes) where the
# browser decodes it; the game itself reads the WAV files. Encoded from 16-bit PCM with a margin of the
# loop's other end on both sides, so the join is encoded as it sounds; the page cuts the margins off.
find_program(PUSTOSH_OGGENC oggenc)
if(NOT PUSTOSH_OGGENC)
  message(FATAL_ERROR "oggenc is missing: run tools/install-deps.sh (vorbis-tools)")
endif()
set(_music_pcm ${CMAKE_BINARY_DIR}/music-pcm)
set(_sounds_stamp ${CMAKE_BINARY_DIR}/sounds.stamp)
add_custom_command(
  OUTPUT ${_sounds_stamp}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${_music_pcm}
  COMMAND pustosh_synth ${CMAKE_SOURCE_DIR}/assets/sounds.json ${PUSTOSH_ASSET_DIR}/GameSounds ${_music_pcm}
  COMMAND sh -c "for f in \"$1\"/*.wav; do \"$2\" -Q -q 2 -o \"$3/$(basename \"$f\" .wav).ogg\" \"$f\" || exit 1; done"
          encode ${_music_pcm} ${PUSTOSH_OGGENC} ${PUSTOSH_ASSET_DIR}/GameSounds/Music
  COMMAND ${CMAKE_COMMAND} -E touch ${_sounds_stamp}
  DEPENDS pustosh_synth ${CMAKE_SOURCE_DIR}/assets/sounds.json
  COMMENT "Synthesizing sounds and music"
  VERBATIM)

# The source tree is copied on every build: cheap, and an edited scene shows up without a re-configure.
add_custom_target(game_assets ALL
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets ${PUSTOSH_ASSET_DIR}
  DEPENDS ${_font_outputs} ${_icons_stamp} ${_art_stamp} ${_sounds_stamp}
  COMMENT "Copying assets"
  VERBATIM)
