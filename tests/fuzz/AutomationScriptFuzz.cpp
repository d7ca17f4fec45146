// The automation script reader. Input: a script. Beyond not crashing, every step it accepts must be
// one that a run can finish: no wait longer than a day of game time.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/automation/AutomationScript.h"

using namespace engine;

namespace {
constexpr double kDay = 24 * 60 * 60;
constexpr double kFramesPerSecond = 60;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto script = AutomationScript::Parse(std::string_view(reinterpret_cast<const char*>(data), size),
                                                "fuzz.txt", error);
    if (!script) return 0;
    for (const auto& step : script->Steps()) {
        const bool endless =
            (step.kind == ScriptStep::Kind::WaitSeconds && step.seconds > kDay) ||
            (step.kind == ScriptStep::Kind::WaitFrames && step.frames > kDay * kFramesPerSecond);
        if (endless) {
            std::fprintf(stderr, "%sa wait of %g s or %d frames was accepted\n", script->Where(step).c_str(),
                         step.seconds, step.frames);
            std::abort();
        }
    }
    return 0;
}
