#pragma once
// Wakes the window's resting loop as soon as an event is added to SDL's queue, from whichever thread adds
// it. For the video drivers that take no input from the system (offscreen, dummy), where SDL's own wait
// with a timeout would poll every millisecond: what comes there is pushed by another thread (the sound
// device, a quit asked by a signal, once the queue is pumped), so the loop may sleep until its next work.
#include <condition_variable>
#include <mutex>

union SDL_Event;

namespace engine {

class RestBell {
public:
    RestBell();
    ~RestBell();
    RestBell(const RestBell&) = delete;
    RestBell& operator=(const RestBell&) = delete;

    // Sleeps up to `seconds`, less when an event is added meanwhile or is waiting already.
    void Sleep(double seconds);

private:
    static int Ring(void* bell, SDL_Event* event);

    std::mutex mutex_;
    std::condition_variable rung_;
    bool ringing_ = false;  // guarded by mutex_
};

}  // namespace engine
