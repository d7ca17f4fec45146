#include "engine/services/Log.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

TEST(LogTest, AnEntryStaysOneLineWhateverTheNamesInItHold) {
    const std::pair<std::string, std::string> cases[] = {
        {"hero \"A\nB\" saved", "hero \"A\\x0AB\" saved"},
        {std::string("name \"A\0B\"", 10), "name \"A\\x00B\""},
        {"tab\tand return\r", "tab\\x09and return\\x0D"},
        {"Шлем " + std::string("Шлем").substr(0, 3) + " cut", "Шлем Ш\\xD0 cut"},  // a letter cut in two
        {"\xff\xfe bytes", "\\xFF\\xFE bytes"},
        {"\xed\xa0\x80 surrogate, \xc0\xaf overlong", "\\xED\\xA0\\x80 surrogate, \\xC0\\xAF overlong"},
        {"\xc2\x85 next line (C1)", "\\xC2\\x85 next line (C1)"},
        {"plain «текст» ✓ 🎒", "plain «текст» ✓ 🎒"},
    };
    for (const auto& [written, shown] : cases) {
        Log::Capture log;
        Log::Write(written);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0], shown);
    }
}
