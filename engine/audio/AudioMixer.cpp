/*
 * Mixes the playing voices into 16-bit stereo. SetVoices leaves a list in pending_, replacing one
 * not yet taken, and Mix picks it up through TakePending before it makes any sound. Only that
 * handover is locked; the mixing itself works on state that Mix alone touches.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Where a cursor that ran past the end of a clip goes on.
void Wrap(double& cursor, bool& ended, bool loop, double frames) {
    if (cursor < frames) return;
    if (loop) {
        // The remainder keeps the fraction and copes with a step longer than the clip: in 10
        // frames, 10.5 goes on at 0.5 and 25 at 5. `frames` must be above zero.
        cursor = std::fmod(cursor, frames);
    } else {
        ended = true;
    }
}

// A mixed sample as a 16-bit one, rounded half away from zero as std::lround would, without a call a
// sample: this runs for every sample the device takes.
std::int16_t ToSample(float mixed) {
    // Written as a negation so that NaN is caught here as well, before a conversion that would be
    // undefined for it.
    if (!(mixed > -32768.5f)) return -32768;
    if (!(mixed < 32767.5f)) return 32767;
    // In float, adding 0.5 to the value just below 0.5 would round up to 1; in double it stays
    // below.
    const double wide = mixed;
    return static_cast<std::int16_t>(wide >= 0 ? wide + 0.5 : wide - 0.5);
}
}  // namespace

void AudioMixer::SetVoices(std::vector<AudioVoice> voices) {
    std::lock_guard lock(mutex_);
    pending_ = std::move(voices);
}

void AudioMixer::TakePending() {
    std::optional<std::vector<AudioVoice>> incoming;
    {
        std::lock_guard lock(mutex_);
        // Only a swap happens under the lock, so neither thread waits for the other's work.
        incoming.swap(pending_);
    }
    // No new list means carry on as before; an empty list is different and stops every voice.
    if (!incoming) return;
    std::vector<Playing> next;
    next.reserve(incoming->size());
    for (AudioVoice& v : *incoming) {
        if (!v.clip || v.clip->FrameCount() == 0) continue;
        // A known voice keeps its cursor, gain and ended flag, and the reported position is
        // ignored. A one-shot that finished here stays silent even if the frame clock still lists
        // it.
        auto known = std::find_if(playing_.begin(), playing_.end(), [&](const Playing& p) {
            return p.voice.id == v.id && p.voice.clip == v.clip;
        });
        Playing p;
        if (known != playing_.end()) {
            p = *known;
        } else {
            // Seconds become clip frames: 0.5 s at 44100 Hz starts at 22050. The gain starts at
            // its target, so a new voice has no ramp.
            p.cursor = std::max(0.0, v.position) * v.clip->SampleRate();
            p.gain = v.gain;
            Wrap(p.cursor, p.ended, v.loop, static_cast<double>(v.clip->FrameCount()));
        }
        p.voice = std::move(v);
        next.push_back(std::move(p));
    }
    playing_ = std::move(next);
}

void AudioMixer::Mix(std::span<std::int16_t> stereoOut, int sampleRate) {
    TakePending();
    const std::size_t frames = stereoOut.size() / 2;
    mixBuffer_.assign(frames * 2, 0.0f);
    if (sampleRate > 0) {
        for (Playing& p : playing_) {
            const AudioClip& clip = *p.voice.clip;
            const std::size_t count = clip.FrameCount();
            // Clip frames per output frame: a 22050 Hz clip on a 44100 Hz device moves by 0.5.
            const double step = static_cast<double>(clip.SampleRate()) / sampleRate;
            // A mono clip feeds channel 0 to both sides.
            const int right = clip.Channels() > 1 ? 1 : 0;
            // Gain changes ramp over the stretch instead of jumping, which would click.
            const float from = p.gain;
            const float to = p.voice.gain;
            for (std::size_t f = 0; f < frames && !p.ended; ++f) {
                const auto i = static_cast<std::size_t>(p.cursor);
                const auto frac = static_cast<float>(p.cursor - static_cast<double>(i));
                // The last frame blends towards frame 0 in a loop and holds its own value
                // otherwise, so At never reads past the end.
                const std::size_t j = i + 1 < count ? i + 1 : (p.voice.loop ? 0 : i);
                // Using f + 1 lands on the target at the last frame: from 0 to 1 over four frames
                // gives 0.25, 0.5, 0.75, 1.
                const float gain =
                    from == to ? to
                               : from + (to - from) * static_cast<float>(f + 1) / static_cast<float>(frames);
                for (int ch = 0; ch < 2; ++ch) {
                    const int src = ch == 0 ? 0 : right;
                    const float a = clip.At(i, src);
                    const float b = clip.At(j, src);
                    mixBuffer_[2 * f + static_cast<std::size_t>(ch)] += (a + (b - a) * frac) * gain;
                }
                p.cursor += step;
                Wrap(p.cursor, p.ended, p.voice.loop, static_cast<double>(count));
            }
            p.gain = to;
        }
    }
    for (std::size_t k = 0; k < mixBuffer_.size(); ++k)
        stereoOut[k] = ToSample(mixBuffer_[k]);
    // An odd-sized buffer has one sample beyond the last full pair, which the loop above does not
    // reach.
    if (stereoOut.size() % 2) stereoOut.back() = 0;
}

}  // namespace engine
