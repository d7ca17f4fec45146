#pragma once
// A list of steps that plays the game as a person would, one step a line (see README):
//   tap PATH | tapif PATH | press PATH | release PATH | drag FROM TO | move X Y | wait SECONDS
//   frames N | screenshot FILE | quit
// `tapif` taps the object when it is there and shown and otherwise lets the same two frames pass: for a
// question the game may or may not ask.
// Blank lines and lines starting with '#' are skipped; an argument holding blanks goes in double quotes.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vec2.h"

namespace engine {

struct ScriptStep {
    enum class Kind {
        Tap,
        TapIfShown,
        Press,
        Release,
        Drag,
        Move,
        WaitSeconds,
        WaitFrames,
        Screenshot,
        Quit
    };
    Kind kind = Kind::Quit;
    int line = 0;
    std::vector<std::string> paths;  // scene paths of the objects; the file of a screenshot
    Vec2 position;                   // move: screen units
    double seconds = 0;
    int frames = 0;
};

class AutomationScript {
public:
    // The steps of `text`; nothing, with `error` naming the line ("NAME:LINE: ..."), when a line is wrong.
    static std::optional<AutomationScript> Parse(std::string_view text, const std::string& name,
                                                 std::string& error);
    static std::optional<AutomationScript> Load(const std::filesystem::path& file, std::string& error);

    const std::string& Name() const { return name_; }
    const std::vector<ScriptStep>& Steps() const { return steps_; }
    // "NAME:LINE: " for messages about a step.
    std::string Where(const ScriptStep& step) const;

private:
    std::string name_;
    std::vector<ScriptStep> steps_;
};

}  // namespace engine
