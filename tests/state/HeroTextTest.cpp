#include "state/HeroText.h"

#include <gtest/gtest.h>

#include <climits>

TEST(HeroTextTest, RublesAreGroupedByThousandsWithTheLanguagesSeparator) {
    struct Case {
        int rubles;
        const char* rus;
        const char* other;
    };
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

TEST(HeroTextTest, NameBlockAndWeight) {
    PlayerData::Data hero;
    EXPECT_EQ(HeroText::NameBlock(hero), "DORVATSKILIN (1)\nнеизвестен\nсталкер");
    hero.weight = 10.7f;
    EXPECT_EQ(HeroText::Weight(hero), "10.7/20");
    hero.weight = 0.1f + 0.2f;
    hero.maxWeight = 22.5f;
    EXPECT_EQ(HeroText::Weight(hero), "0.3/22.5");
}
