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

// A value from outside shows as its start and its size; an entry made huge some other way is cut too.
TEST(LogTest, AHugeValueOrEntryIsCutAndMarked) {
    std::string huge = "a";  // then two-byte letters: the cut falls inside one
    while (huge.size() < (1u << 20) - 1)
        huge += "ж";
    huge += "b";
    const std::string value = Log::Value(huge);
    EXPECT_LE(value.size(), Log::kValueLength + 40);
    EXPECT_TRUE(value.starts_with(huge.substr(0, 199)));
    EXPECT_TRUE(value.ends_with("… (cut, 1048576 bytes in all)")) << value.substr(value.size() - 40);
    EXPECT_EQ(Log::Value("Шлем"), "Шлем");

    Log::Capture log;
    Log::Write("entry " + huge);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_LE(log.Lines()[0].size(), Log::kMaxEntry + 40);
    EXPECT_TRUE(log.Lines()[0].ends_with(" bytes in all)"));
}
