// Every fixed Russian text a player can see in the shipped scenes and window templates has its English
// form, and the English form leads back to that Russian text, so switching there and back restores it.
#include "windows/Translation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace {

bool HasCyrillic(const std::string& text) {
    // Cyrillic letters are U+0400 to U+04FF: lead bytes 0xD0 to 0xD3 in UTF-8.
    for (unsigned char c : text)
        if (c >= 0xD0 && c <= 0xD3) return true;
    return false;
}

void CollectLabelTexts(const nlohmann::json& node, std::set<std::string>& texts) {
    if (node.is_object()) {
        const auto text = node.find("text");
        if (node.value("class", "") == "Label" && text != node.end() && text->is_string())
            texts.insert(text->get<std::string>());
        for (const auto& [key, value] : node.items())
            CollectLabelTexts(value, texts);
    } else if (node.is_array()) {
        for (const auto& value : node)
            CollectLabelTexts(value, texts);
    }
}

}  // namespace

TEST(TranslationTest, EveryRussianLabelOfTheShippedScenesAndTemplatesHasAnEnglishFormLeadingBack) {
    std::set<std::string> texts;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(PUSTOSH_ASSETS)) {
        const auto& path = entry.path();
        // The demo screen shows the engine's elements to developers; a player never opens it.
        if (path.extension() != ".json" || path.filename() == "Demo.json") continue;
        std::ifstream in(path);
        const auto doc = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(doc.is_discarded()) << path;
        CollectLabelTexts(doc, texts);
    }
    int russian = 0;
    for (const std::string& text : texts) {
        if (!HasCyrillic(text)) continue;
        ++russian;
        const std::string english = Translation::Of(text, "ENG");
        EXPECT_FALSE(HasCyrillic(english)) << "no English form for \"" << text << "\"";
        EXPECT_EQ(Translation::Of(english, "RUS"), text);
    }
    EXPECT_GT(russian, 0) << "no Russian label found under " << PUSTOSH_ASSETS;
}
