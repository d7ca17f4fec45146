#pragma once
// The fixed texts of the scenes and window templates in English: each Russian text and its English
// form, in one table. Switching the language rewrites every such text shown, and each window takes the
// player's language as it opens. Texts that the game composes (item names, descriptions, notices)
// follow the language code themselves.
#include <string>

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

class Translation {
public:
    // The fixed texts under `root`, or of every live object, in the language of this code ("RUS"
    // Russian, any other English).
    static void Apply(engine::SceneObject& root, const std::string& language);
    static void ApplyEverywhere(engine::Engine& engine, const std::string& language);
    // The text in that language; the text itself when the table does not know it.
    static std::string Of(const std::string& text, const std::string& language);
};
