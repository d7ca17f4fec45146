#pragma once
// A room: parallel damped feedback delays and then all-pass diffusers, one network per output channel.
#include <array>
#include <cstddef>
#include <vector>

#include "tools/synth/Clip.h"

namespace synth {

class Reverb {
public:
    // size and damping run from 0 to 1: a bigger room rings longer, more damping darkens the tail.
    Reverb(int sampleRate, double size, double damping);

    // Mixes the room into the clip; its tail is cut where the clip ends.
    void ApplyTo(Clip& clip, float wet);
    // For music loops: the clip goes through twice, so the tail of its end rings on into its start
    // and the join stays seamless.
    void ApplyToLoop(Clip& clip, float wet);

private:
    struct Delay {
        std::vector<float> buffer;
        std::size_t pos = 0;
        float store = 0.0f;
    };
    struct Network {
        std::vector<Delay> combs;
        std::vector<Delay> diffusers;
        float Process(float x, float feedback, float damping);
    };

    void Run(Clip& clip, float wet, bool keep);

    float feedback_;
    float damping_;
    std::array<Network, 2> networks_;
};

}  // namespace synth
