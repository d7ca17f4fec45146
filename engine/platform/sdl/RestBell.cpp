#include "engine/platform/sdl/RestBell.h"

#include <SDL.h>

#include <chrono>

namespace engine {

RestBell::RestBell() {
    SDL_AddEventWatch(&RestBell::Ring, this);
}

RestBell::~RestBell() {
    SDL_DelEventWatch(&RestBell::Ring, this);
}

int RestBell::Ring(void* bell, SDL_Event*) {
    auto& self = *static_cast<RestBell*>(bell);
    {
        std::lock_guard lock(self.mutex_);
        self.ringing_ = true;
    }
    self.rung_.notify_one();
    return 0;
}

void RestBell::Sleep(double seconds) {
    std::unique_lock lock(mutex_);
    ringing_ = false;
    lock.unlock();
    // SDL calls a watch before it adds the event: one rung from now on ends the sleep even if the event
    // is not in the queue yet, and the next frame or rest finds it.
    SDL_PumpEvents();
    if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return;
    lock.lock();
    rung_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return ringing_; });
}

}  // namespace engine
