#pragma once
// Whether work can go to threads of our own. A browser page runs the game on its one thread (threads
// there would need shared memory, which only a specially configured web server allows), so on the web
// the work meant for a thread is queued for the main thread and done between frames.
namespace engine {

class BackgroundThreads {
public:
#ifdef __EMSCRIPTEN__
    static constexpr bool kAvailable = false;
#else
    static constexpr bool kAvailable = true;
#endif
};

}  // namespace engine
