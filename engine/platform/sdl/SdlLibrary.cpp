#include "engine/platform/sdl/SdlLibrary.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

namespace engine {

SdlLibrary::SdlLibrary(Uint32 subsystems) {
    if (SDL_Init(subsystems) != 0) {
        problem_ = std::string("cannot start SDL: ") + SDL_GetError();
        return;
    }
    sdl_ = true;
    if (TTF_Init() != 0) {
        problem_ = std::string("cannot start the font library: ") + TTF_GetError();
        return;
    }
    ttf_ = true;
    // SVG needs no start-up; PNG is the one format that does.
    IMG_Init(IMG_INIT_PNG);
}

SdlLibrary::~SdlLibrary() {
    if (ttf_) {
        IMG_Quit();
        TTF_Quit();
    }
    if (sdl_) SDL_Quit();
}

}  // namespace engine
