/*
 * Turns script text into a list of checked steps. Load reads a file and passes its text to Parse,
 * which cuts it into lines, has Split make words of each and Read make a step of the words. The
 * first wrong line ends the parse with no script at all, so a script that exists holds only steps
 * with the right number of arguments and numbers in range. Code that plays the steps can index
 * their paths by kind on that ground. Read gives just the reason for a failure; Parse puts the
 * name and line number before it.
 */
#include "engine/automation/AutomationScript.h"

#include <charconv>
#include <cmath>
#include <concepts>
#include <fstream>
#include <locale>
#include <sstream>

namespace engine {

namespace {

// Words of a line; "..." keeps blanks inside one word. False when a quote is left open.
bool Split(std::string_view line, std::vector<std::string>& words) {
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
            continue;
        }
        std::string word;
        // A quote opens a quoted word only where a word begins; inside a plain word it is an
        // ordinary character. So tap "A B" gives the words tap and A B, and a pair of quotes with
        // nothing between gives an empty word.
        if (line[i] == '"') {
            const std::size_t end = line.find('"', i + 1);
            if (end == std::string_view::npos) return false;
            word = line.substr(i + 1, end - i - 1);
            // The next word may follow the closing quote directly, with no blank between.
            i = end + 1;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t')
                word += line[i++];
        }
        words.push_back(std::move(word));
    }
    return true;
}

// A step longer than a day of game time never ends in practice; it is a typing slip, not a test.
constexpr double kMaxWaitSeconds = 24 * 60 * 60;
// 5184000, which fits an int.
constexpr int kMaxWaitFrames = 24 * 60 * 60 * 60;  // a day at 60 frames a second

template <class T>
bool Number(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The whole word has to be used up: 5x parses as 5 but stops before the x, so it is refused.
    return ec == std::errc() && ptr == end;
}

#ifdef __EMSCRIPTEN__
// The web toolchain's standard library reads only whole numbers with from_chars.
template <std::floating_point T>
bool Number(const std::string& text, T& out) {
    // Chosen over the general template for floating types because its constraint is narrower. The
    // classic locale keeps the point as decimal mark, and a leading plus is refused because
    // from_chars refuses it too.
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    return !text.empty() && text[0] != '+' && (in >> out) && in.peek() == std::char_traits<char>::eof();
}
#endif

// One row of the step table: the word that selects it, how many words must follow and the text
// shown when the count is wrong.
struct StepShape {
    std::string_view word;
    ScriptStep::Kind kind;
    std::size_t arguments;
    std::string_view usage;
};

// The counts here are what make it valid to read words[1] and words[2] below, so a step that takes
// more arguments needs its row changed as well.
constexpr StepShape kShapes[] = {
    {"tap", ScriptStep::Kind::Tap, 1, "tap PATH"},
    {"tapif", ScriptStep::Kind::TapIfShown, 1, "tapif PATH"},
    {"press", ScriptStep::Kind::Press, 1, "press PATH"},
    {"release", ScriptStep::Kind::Release, 1, "release PATH"},
    {"drag", ScriptStep::Kind::Drag, 2, "drag FROM TO"},
    {"move", ScriptStep::Kind::Move, 2, "move X Y"},
    {"wait", ScriptStep::Kind::WaitSeconds, 1, "wait SECONDS"},
    {"frames", ScriptStep::Kind::WaitFrames, 1, "frames N"},
    {"screenshot", ScriptStep::Kind::Screenshot, 1, "screenshot FILE"},
    {"quit", ScriptStep::Kind::Quit, 0, "quit"},
};

// The step of one line's words, or the reason it is not one.
std::optional<ScriptStep> Read(const std::vector<std::string>& words, std::string& why) {
    // Needs at least one word; Parse skips lines without any.
    const StepShape* shape = nullptr;
    for (const auto& s : kShapes)
        if (s.word == words[0]) shape = &s;
    if (!shape) {
        why = "unknown step '" + words[0] + "'";
        return std::nullopt;
    }
    // The step's own word counts too: drag takes 2 arguments and so needs 3 words.
    if (words.size() != shape->arguments + 1) {
        why = "expected " + std::string(shape->usage);
        return std::nullopt;
    }
    ScriptStep step;
    step.kind = shape->kind;
    switch (step.kind) {
        case ScriptStep::Kind::Move:
            // The finite test is needed because from_chars also accepts inf and nan as numbers.
            if (!Number(words[1], step.position.x) || !Number(words[2], step.position.y) ||
                !std::isfinite(step.position.x) || !std::isfinite(step.position.y)) {
                why = "move needs two numbers (screen units), got '" + words[1] + "' '" + words[2] + "'";
                return std::nullopt;
            }
            break;
        case ScriptStep::Kind::WaitSeconds:
            // Zero is allowed and makes a step that does not wait.
            if (!Number(words[1], step.seconds) || !std::isfinite(step.seconds) || step.seconds < 0) {
                why = "wait needs a number of seconds, got '" + words[1] + "'";
                return std::nullopt;
            }
            if (step.seconds > kMaxWaitSeconds) {
                why = "wait " + words[1] + " is longer than a day of game time";
                return std::nullopt;
            }
            break;
        case ScriptStep::Kind::WaitFrames:
            // Read into an int, so a fraction such as 2.5 is refused for its unread rest, and a
            // number too large for an int fails as well.
            if (!Number(words[1], step.frames) || step.frames < 0) {
                why = "frames needs a whole number, got '" + words[1] + "'";
                return std::nullopt;
            }
            if (step.frames > kMaxWaitFrames) {
                why = "frames " + words[1] + " is longer than a day of game time (" +
                      std::to_string(kMaxWaitFrames) + " frames)";
                return std::nullopt;
            }
            break;
        default:
            // The remaining kinds keep their arguments as text, unchecked here: whether an object
            // exists is known only when the step runs. For quit the list is empty.
            step.paths.assign(words.begin() + 1, words.end());
            break;
    }
    return step;
}

}  // namespace

std::optional<AutomationScript> AutomationScript::Parse(std::string_view text, const std::string& name,
                                                        std::string& error) {
    AutomationScript script;
    script.name_ = name;
    int number = 0;
    std::size_t start = 0;
    // The comparison includes the end, so the text after a final newline counts as one more, empty
    // line, which is skipped. For quit and a newline, 5 characters, start goes 0, 5, 6 and the
    // loop ends.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Counted before blank lines and comments are skipped, so the numbers match those of a
        // text editor.
        ++number;
        // Takes off the carriage return of a Windows line ending, which would otherwise become
        // part of the last word.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::vector<std::string> words;
        if (!Split(line, words)) {
            error = name + ":" + std::to_string(number) + ": a quote is not closed";
            return std::nullopt;
        }
        if (words.empty() || words[0].starts_with('#')) continue;
        std::string why;
        auto step = Read(words, why);
        if (!step) {
            error = name + ":" + std::to_string(number) + ": " + why;
            return std::nullopt;
        }
        // Read does not know the line, so it is noted here for messages while the script plays.
        step->line = number;
        script.steps_.push_back(std::move(*step));
    }
    return script;
}

std::optional<AutomationScript> AutomationScript::Load(const std::filesystem::path& file,
                                                       std::string& error) {
    // Opened as binary, so line endings arrive unchanged on every system and Parse deals with
    // them.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot read the script";
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file gives empty text and so a script without steps, not an error.
    text << in.rdbuf();
    return Parse(text.str(), file.string(), error);
}

std::string AutomationScript::Where(const ScriptStep& step) const {
    return name_ + ":" + std::to_string(step.line) + ": ";
}

}  // namespace engine
