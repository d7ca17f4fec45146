/*
 * Checks the texts built from the hero's record: grouped rubles, the name block and the carried
 * weight. The cases are tables of inputs and exact expected strings, so spaces, separators and
 * line breaks count too.
 */
#include "state/HeroText.h"

#include <gtest/gtest.h>

#include <climits>

TEST(HeroTextTest, RublesAreGroupedByThousandsWithTheLanguagesSeparator) {
    struct Case {
        int rubles;
        const char* rus;
        const char* other;
    };
    // INT_MIN has no positive counterpart in an int, so the sign cannot be dropped by plain
    // negation before grouping.
    const Case cases[] = {
        {0, "0₽", "0₽"},
        {999, "999₽", "999₽"},
        {1000, "1 000₽", "1,000₽"},
        {2000000, "2 000 000₽", "2,000,000₽"},
        {-1234567, "-1 234 567₽", "-1,234,567₽"},
        {INT_MIN, "-2 147 483 648₽", "-2,147,483,648₽"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HeroText::GroupedRubles(c.rubles, "RUS"), c.rus);
        EXPECT_EQ(HeroText::GroupedRubles(c.rubles, "ENG"), c.other);
    }
}

// The profession falls back to the Russian word when the English one is empty, and an unknown
// reputation is shown untranslated.
TEST(HeroTextTest, NameBlockInEitherLanguage) {
    struct Case {
        const char* language;
        const char* karma;
        const char* professionEng;
        const char* block;
    };
    const Case cases[] = {
        {"RUS", "неизвестен", "stalker", "DORVATSKILIN (1)\nнеизвестен\nсталкер"},
        {"ENG", "неизвестен", "stalker", "DORVATSKILIN (1)\nunknown\nstalker"},
        // A reputation of no known English word, and no English profession: shown as they are.
        {"ENG", "герой", "", "DORVATSKILIN (1)\nгерой\nсталкер"},
        {"RUS", "герой", "", "DORVATSKILIN (1)\nгерой\nсталкер"},
    };
    for (const Case& c : cases) {
        PlayerData::Data hero;
        hero.language = c.language;
        hero.player_karma = c.karma;
        hero.player_proff_e = c.professionEng;
        EXPECT_EQ(HeroText::NameBlock(hero), c.block) << c.language << " " << c.karma;
    }
}

TEST(HeroTextTest, Weight) {
    PlayerData::Data hero;
    hero.weight = 10.7f;
    EXPECT_EQ(HeroText::Weight(hero), "10.7/20");
    // The float sum is not exactly 0.3, so the text has to be rounded; the whole limit above shows
    // as 20, without a decimal.
    hero.weight = 0.1f + 0.2f;
    hero.maxWeight = 22.5f;
    EXPECT_EQ(HeroText::Weight(hero), "0.3/22.5");
}
