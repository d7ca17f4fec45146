// The shipped item catalogue, as the main scene loads it: every category filled, names in both
// languages, sensible values, rarities spread, the cartridges named as the weapons ask for them, and a
// picture for every item. The scene is loaded, never run (not MainSceneFixture): only its file is read.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/assets/AssetLoader.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneLoader.h"
#include "items/Ammo.h"
#include "items/Backpack.h"
#include "items/ItemKinds.h"
#include "items/WeaponOne.h"
#include "items/WeaponTwo.h"

using namespace engine;

namespace {

// One expected category. `kind` is compared with both the class name and the saved `types` text,
// which is why medicine and food can be separate templates and still share "Consumables".
struct Category {
    const char* templateName;
    const char* kind;
    std::size_t atLeast;
};

const Category kCategories[] = {
    {"CatalogueHead", "Head", 3},
    {"CatalogueBody", "Body", 3},
    {"CatalogueWeaponOne", "WeaponOne", 4},
    {"CatalogueWeaponTwo", "WeaponTwo", 3},
    {"CatalogueBackpack", "Backpack", 3},
    {"CatalogueAmmo", "Ammo", 4},
    {"CatalogueMedicine", "Consumables", 4},
    {"CatalogueFood", "Consumables", 4},
    {"CatalogueStuff", "Stuff", 3},
};

// Takes the children of the object named "template:" plus the category and keeps those that have a
// T, skipping the rest silently. The template must exist, because the result of Find is
// dereferenced at once. The pointers belong to the scene and are good only while it lives.
template <class T>
std::vector<T*> Items(const Scene& scene, const char* category) {
    std::vector<T*> out;
    for (const auto& child : scene.Find(std::string("template:") + category)->Children())
        if (auto* item = child->GetComponent<T>()) out.push_back(item);
    return out;
}

}  // namespace

TEST(CatalogueTest, EveryCategoryHoldsWellFormedItemsOfItsKind) {
    Engine engine;
    // The picture check below asks AssetLoader::Of(engine), so the loader has to be installed on
    // this engine first. The other test loads no pictures and does without it.
    AssetLoader::Install(engine, PUSTOSH_ASSETS);
    std::vector<std::string> problems;
    auto scene = SceneLoader(PUSTOSH_ASSETS).Load(engine, "Main", problems);
    ASSERT_NE(scene, nullptr) << (problems.empty() ? "" : problems.front());

    int withEveryRarity = 0;
    for (const Category& c : kCategories) {
        SCOPED_TRACE(c.templateName);
        ASSERT_NE(scene->Find(std::string("template:") + c.templateName), nullptr);
        // Items are gathered by their base class, so one of the wrong kind is still listed here
        // and then caught by the class name check.
        const auto items = Items<ItemMain>(*scene, c.templateName);
        EXPECT_GE(items.size(), c.atLeast);
        std::set<std::string> rarities;
        for (const ItemMain* item : items) {
            SCOPED_TRACE(item->nameRus);
            EXPECT_EQ(item->Class().Name(), c.kind);
            EXPECT_EQ(item->types, c.kind);
            EXPECT_NE(ItemKinds::Find(item->types), nullptr) << "a saved copy could never be restored";
            EXPECT_EQ(item->Owner().Name(), item->nameRus);
            EXPECT_FALSE(item->nameEng.empty());
            EXPECT_FALSE(item->informationRus.empty());
            EXPECT_FALSE(item->informationEng.empty());
            EXPECT_GT(item->price, 0);
            EXPECT_GT(item->weight, 0);
            EXPECT_GE(item->maxStack, item->stack);
            EXPECT_GE(item->stack, 1);
            // The picture path is built from the item's own texts: types "Head" and name "Шлем"
            // would give "Image/Head/Шлем". Renaming an item in Russian therefore means renaming
            // its picture too.
            EXPECT_TRUE(AssetLoader::Of(engine).LoadPicture("Image/" + item->types + "/" + item->nameRus));
            rarities.insert(item->quality);
        }
        EXPECT_TRUE(rarities.contains("common"));
        for (const auto& r : rarities)
            EXPECT_TRUE(r == "common" || r == "rare" || r == "legend" || r == "myth") << r;
        // The comparison adds 1 or 0. Four distinct values mean the full set, since the loop above
        // accepts just four names.
        withEveryRarity += rarities.size() == 4;
    }
    // Integer division: nine categories give 9 / 2 = 4, so at least five must show every rarity.
    EXPECT_GT(withEveryRarity, static_cast<int>(std::size(kCategories)) / 2);
}

TEST(CatalogueTest, CartridgesAreNamedAsTheWeaponsAskForThemAndBackpacksDiffer) {
    Engine engine;
    std::vector<std::string> problems;
    auto scene = SceneLoader(PUSTOSH_ASSETS).Load(engine, "Main", problems);
    ASSERT_NE(scene, nullptr);

    std::set<std::string> cartridges;
    for (const Ammo* ammo : Items<Ammo>(*scene, "CatalogueAmmo"))
        cartridges.insert(ammo->nameRus);
    std::set<std::string> asked;
    for (const WeaponOne* w : Items<WeaponOne>(*scene, "CatalogueWeaponOne"))
        asked.insert(w->ammo_type);
    for (const WeaponTwo* w : Items<WeaponTwo>(*scene, "CatalogueWeaponTwo"))
        asked.insert(w->ammo_type);
    // Comparing whole sets checks both directions: a weapon asking for a cartridge nobody supplies
    // fails, and so does a cartridge no weapon asks for. Several weapons sharing one cartridge
    // collapse into one entry.
    EXPECT_EQ(asked, cartridges);

    std::set<int> sizes;
    for (const Backpack* b : Items<Backpack>(*scene, "CatalogueBackpack"))
        sizes.insert(b->slotsCount);
    // Backpacks of equal size would collapse in the set, so each of the three sizes has to be
    // present and no other may appear.
    EXPECT_EQ(sizes, (std::set<int>{10, 20, 30}));
}
