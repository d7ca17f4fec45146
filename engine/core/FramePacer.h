#pragma once
// When a window's frame loop may rest. A frame is quiet when it drew nothing, handled no input and nothing
// asked for the next one. After a few quiet frames in a row (what one frame changes may show only a frame
// or a physics step later) the loop sleeps until input comes or the engine has work due: a still screen
// then costs nothing but the wake-ups its timed tasks ask for.
namespace engine {

class Engine;

class FramePacer {
public:
    static constexpr int kQuietFrames = 3;
    // Even with nothing due the loop looks again this often: work handed over by another thread (a clip
    // read, the analytics answer) waits at most this long.
    static constexpr double kLongestRest = 1.0;

    void AfterFrame(bool quiet) { quietFrames_ = quiet ? quietFrames_ + 1 : 0; }
    // Seconds the loop may sleep now, waking earlier for input; 0 runs the next frame on time.
    double RestSeconds(const Engine& engine) const;

private:
    int quietFrames_ = 0;
};

}  // namespace engine
