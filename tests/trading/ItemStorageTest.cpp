/*
 * Checks how an item is dropped: a rarity is drawn, a template of that rarity is picked from the
 * category's list, a copy goes into the bag and the template itself is returned. The rarity draw
 * is tested alone, first with scripted numbers and then by its frequencies over many random ones.
 * The fixture then joins an ItemStorage to the bag to test the sorting by rarity, the drops and
 * the categories that lack a rarity or have nothing to give. Tests that depend on chance seed the
 * shared generator first, so their results repeat from run to run. The last test covers the chance
 * and range helpers of Matan.
 */
#include "trading/ItemStorage.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "engine/services/Random.h"
#include "items/Consumables.h"
#include "tests/inventory/BagFixture.h"
#include "trading/Matan.h"

using namespace engine;

namespace {

class ItemStorageTest : public BagFixture {
protected:
    // The base must run first, since it provides the bag that the storage is pointed at.
    void SetUp() override {
        BagFixture::SetUp();
        storage = &engine.GetScene().CreateObject("Storage").AddComponent<ItemStorage>();
        storage->inventory = bag;
        Random::Shared().Seed(7);
    }

    // A catalogue template: never live, so only its copies ever reach the bag.
    ItemMain& Template(const std::string& nameRus, const std::string& quality) {
        auto& item = engine.GetScene().CreateTemplate(nameRus).AddComponent<Consumables>();
        item.nameRus = nameRus;
        item.quality = quality;
        return item;
    }

    // Dereferences every entry, so it suits only lists without null references, as the sorted
    // rarity lists must be.
    static std::vector<std::string> Names(const ItemStorage::ItemList& list) {
        std::vector<std::string> out;
        for (const auto& item : list)
            out.push_back(item->nameRus);
        return out;
    }

    ItemStorage* storage = nullptr;
};

}  // namespace

TEST(ItemStorageRarity, DrawsStopAtTheFirstThatDecides) {
    using R = ItemStorage::Rarity;
    struct Case {
        std::vector<int> draws;
        R rarity;
    };
    // The cases sit on both sides of each threshold. A first draw below 80 is common, a second
    // below 15 rare, a third below 4 legend, and a fourth of 0 myth; any other fourth draw falls
    // back to common. So 80, 15, 4, 1 passes all three thresholds and still ends common.
    const Case cases[] = {
        {{0}, R::Common},
        {{79}, R::Common},
        {{80, 14}, R::Rare},
        {{80, 15, 3}, R::Legend},
        {{80, 15, 4, 0}, R::Myth},
        {{80, 15, 4, 1}, R::Common},
        {{99, 99, 99, 99}, R::Common},
    };
    for (const Case& c : cases) {
        std::size_t next = 0;
        // at() throws if a draw too many is asked for, and the check of next below catches a draw
        // too few.
        const R got = ItemStorage::DrawRarity([&] { return c.draws.at(next++); });
        EXPECT_EQ(got, c.rarity) << "after " << c.draws.size() << " draws";
        EXPECT_EQ(next, c.draws.size());
    }
}

TEST(ItemStorageRarity, ChancesFollowTheFourDraws) {
    Random::Shared().Seed(11);
    std::map<ItemStorage::Rarity, int> seen;
    const int n = 200000;
    for (int i = 0; i < n; ++i)
        ++seen[ItemStorage::DrawRarity([] { return Matan::Rnd(0, 100); })];
    // Common is 0.8 at once plus 0.2 × 0.85 × 0.96 × 0.99 = 0.161568 from the fallback. Rare is
    // 0.2 × 0.15, legend 0.2 × 0.85 × 0.04 and myth 0.2 × 0.85 × 0.96 × 0.01; the four add up to
    // 1.
    EXPECT_NEAR(seen[ItemStorage::Rarity::Common] / double(n), 0.961568, 0.003);
    EXPECT_NEAR(seen[ItemStorage::Rarity::Rare] / double(n), 0.03, 0.002);
    EXPECT_NEAR(seen[ItemStorage::Rarity::Legend] / double(n), 0.0068, 0.001);
    EXPECT_NEAR(seen[ItemStorage::Rarity::Myth] / double(n), 0.001632, 0.0005);
}

TEST_F(ItemStorageTest, RarityListsTakeExactWordsInListOrderAndTheEmptyWordAsCommon) {
    ItemStorage::ItemList list;
    for (auto [name, quality] : std::vector<std::pair<const char*, const char*>>{{"a", "common"},
                                                                                 {"b", "rare"},
                                                                                 {"c", ""},
                                                                                 {"d", "Rare"},
                                                                                 {"e", "legend"},
                                                                                 {"f", "myth"},
                                                                                 {"g", "pistol"},
                                                                                 {"h", "COMMON"},
                                                                                 {"i", "rare"}})
        list.emplace_back(Template(name, quality));
    // An empty reference in a category has to be passed over, not dereferenced.
    list.emplace_back(nullptr);
    // Left over from an earlier fill: it must be gone afterwards, because filling replaces the
    // lists and does not append to them.
    storage->mythList.emplace_back(Template("old", "myth"));
    storage->FillRarityLists(list);
    EXPECT_EQ(Names(storage->commonList), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(Names(storage->rareList), (std::vector<std::string>{"b", "i"}));
    EXPECT_EQ(Names(storage->legendList), (std::vector<std::string>{"e"}));
    EXPECT_EQ(Names(storage->mythList), (std::vector<std::string>{"f"}));
}

TEST_F(ItemStorageTest, DropPutsACopyInTheBagAndReturnsTheTemplate) {
    ItemMain& medkit = Template("Аптечка", "common");
    // "Rare" with a capital matches no rarity, so the medkit is the only item that can be drawn.
    storage->medicines = {Ref<ItemMain>(medkit), Ref<ItemMain>(Template("Шприц", "Rare"))};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(storage->DropMedicines(), &medkit);
    // Three drops take slots 0 to 2, one each, so the third copy is looked for in slot 2.
    ASSERT_NE(ItemIn(2), nullptr);
    EXPECT_NE(ItemIn(2), &medkit);
    EXPECT_EQ(ItemIn(2)->nameRus, "Аптечка");

    FillAll(3, kSlots);
    // A full bag does not change the result: the template still comes back, and the player gets a
    // notice.
    EXPECT_EQ(storage->DropMedicines(), &medkit);
    EXPECT_EQ(NoticeTitle(), "Инвентарь полон");
}

TEST_F(ItemStorageTest, AMissingRarityGivesWayToTheNearestOneTheCategoryHas) {
    // Over 3000 drops every rarity comes up; a category of one rarity always gives its item.
    for (const char* quality : {"", "rare", "myth"}) {
        SCOPED_TRACE(quality);
        ItemMain& only = Template(std::string("Единственный ") + quality, quality);
        // Replaces the category on each pass, so an item from the pass before must not turn up
        // from lists sorted earlier.
        storage->stuff = {Ref<ItemMain>(only)};
        // Without a bag the drop still returns its template, and 3000 copies do not pile up.
        storage->inventory = nullptr;
        for (int i = 0; i < 3000; ++i)
            ASSERT_EQ(storage->DropStuff(), &only);
    }
}

TEST_F(ItemStorageTest, ACategoryWithNothingToDrawDrawsNothing) {
    // The list is not empty, but its only word names no rarity, so it gives as little as the food
    // list, which was never filled.
    storage->weapons = {Ref<ItemMain>(Template("Пистолет", "pistol"))};
    // Drops what the setup logged, so that the count below is one line for each failed drop.
    log.Clear();
    EXPECT_EQ(storage->DropWeapons(), nullptr);
    EXPECT_EQ(storage->DropFood(), nullptr);
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Contains("the weapons list holds no item to drop"));
    for (int i = 0; i < kSlots; ++i)
        EXPECT_EQ(ItemIn(i), nullptr);
}

TEST(MatanTest, FortuneIsAPercentageAndRndKeepsItsRanges) {
    Random::Shared().Seed(3);
    int half = 0;
    std::set<int> whole;
    for (int i = 0; i < 4000; ++i) {
        EXPECT_FALSE(Matan::Fortune(0));
        EXPECT_FALSE(Matan::Fortune(-10));
        EXPECT_TRUE(Matan::Fortune(100));
        EXPECT_TRUE(Matan::Fortune(250));
        half += Matan::Fortune(50);
        // The whole-number range leaves out its upper end: 0 to 3 yields 0, 1 and 2.
        whole.insert(Matan::Rnd(0, 3));
        const float real = Matan::Rnd(0.0f, 1.0f);
        EXPECT_GE(real, 0.0f);
        EXPECT_LE(real, 1.0f);
    }
    // The spread of 4000 even chances is about 32, so 150 leaves ample room.
    EXPECT_NEAR(half, 2000, 150);
    EXPECT_EQ(whole, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(Matan::Rnd(5, 5), 5);
    // An empty or reversed range returns its first argument.
    EXPECT_EQ(Matan::Rnd(7, 3), 7);
    EXPECT_EQ(Matan::Rnd(2.5f, -1.0f), 2.5f);
}
