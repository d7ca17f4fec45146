#pragma once
// SDL with its font and picture libraries, started for as long as this object lives.
#include <SDL.h>

#include <string>

namespace engine {

class SdlLibrary {
public:
    // `subsystems` as for SDL_Init (0 for no display at all).
    explicit SdlLibrary(Uint32 subsystems);
    ~SdlLibrary();
    SdlLibrary(const SdlLibrary&) = delete;
    SdlLibrary& operator=(const SdlLibrary&) = delete;

    bool Ok() const { return problem_.empty(); }
    const std::string& Problem() const { return problem_; }

private:
    std::string problem_;
    bool sdl_ = false;
    bool ttf_ = false;
};

}  // namespace engine
