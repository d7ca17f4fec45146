/*
 * Checks what the item kinds have in common: creation by class name, saving to JSON and reading
 * back, copying, and the clean-up after an item is destroyed. The kinds are reached through
 * ClassRegistry and ItemKinds, and the saved text is compared whole, so a renamed, moved or added
 * persisted field shows up here. Items are made bare on a scene in the fixture's engine, and
 * frames pass only where a test steps the backend. Field checks therefore see the values straight
 * after construction plus what the test set itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <typeindex>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "engine/reflect/JsonObject.h"
#include "items/Ammo.h"
#include "items/Backpack.h"
#include "items/Body.h"
#include "items/Consumables.h"
#include "items/Head.h"
#include "items/ItemKinds.h"
#include "items/ItemMain.h"
#include "items/SavedItem.h"
#include "items/Stuff.h"
#include "items/WeaponOne.h"
#include "items/WeaponTwo.h"
#include "windows/Messager.h"

using namespace engine;

namespace {

class ItemMainTest : public ::testing::Test {
protected:
    // Makes a component of any class on a new object, so it serves for Messager as well as for
    // items. It sets neither nameRus nor types and steps no frame; a test that needs them does so
    // itself.
    template <class T>
    T& Item(const std::string& name) {
        return engine.GetScene().CreateObject(name).AddComponent<T>();
    }

    Engine engine;
    HeadlessBackend backend{engine};
};

}  // namespace

TEST_F(ItemMainTest, EveryKindIsMadeFromItsClassNameWithTheCommonDefaults) {
    const std::pair<const char*, std::type_index> kinds[] = {
        {"ItemMain", typeid(ItemMain)},
        {"Head", typeid(Head)},
        {"Body", typeid(Body)},
        {"WeaponOne", typeid(WeaponOne)},
        {"WeaponTwo", typeid(WeaponTwo)},
        {"Backpack", typeid(Backpack)},
        {"Ammo", typeid(Ammo)},
        {"Stuff", typeid(Stuff)},
        {"Consumables", typeid(Consumables)},
    };
    for (const auto& [name, type] : kinds) {
        SCOPED_TRACE(name);
        const ClassInfo* cls = ClassRegistry::Instance().Find(name);
        ASSERT_NE(cls, nullptr);
        Component& c = engine.GetScene().CreateObject(name).AddComponent(*cls);
        // typeid on a reference to a polymorphic object gives the real class, so this proves that
        // the registry name made exactly that class and not merely something derived from
        // Component.
        EXPECT_EQ(std::type_index(typeid(c)), type);
        auto* item = dynamic_cast<ItemMain*>(&c);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->stack, 1);
        EXPECT_EQ(item->maxStack, 1);
        // The same starting quality for every class, not just for weapons.
        EXPECT_EQ(item->quality, "pistol");
    }
}

TEST_F(ItemMainTest, HeadJsonHoldsBaseFieldsFirstThenItsOwnWithoutRunTimeFields) {
    Head& head = Item<Head>("Шлем");
    // A field filled in only while the game runs; giving it a value shows that it stays out of the
    // text.
    head.description = "not saved";
    // The comparison is exact, so order counts: the ItemMain fields up to `messager` come first
    // and Head's own start at `category`. Unset references are written as null.
    EXPECT_EQ(JsonObject::Write(head),
              R"({"names":"","types":"","nameRus":"","nameEng":"","quality":"pistol","informationRus":"",)"
              R"("informationEng":"","weight":0.0,"price":0,"stack":1,"maxStack":1,"sellPrice":0,)"
              R"("buyPrice":0,"messager":null,"category":"Легкая","categoryEng":"Light","radArmor":0,)"
              R"("flameArmor":0,"electroArmor":0,"chemistryArmor":0,"psiArmor":0,"mutArmor":0,"armor":0,)"
              R"("radArmorTrue":0,"flameArmorTrue":0,"electroArmorTrue":0,"chemistryArmorTrue":0,)"
              R"("psiArmorTrue":0,"mutArmorTrue":0,"armorTrue":0,"durability":100,"messagerHead":null})");
}

TEST_F(ItemMainTest, HeadJsonReadOntoAFreshHeadReproducesEveryPersistedField) {
    Head& head = Item<Head>("Шлем");
    // Values differ from the defaults, so a field that is skipped on reading leaves the default
    // behind and changes the second text.
    head.names = head.nameRus = "Противогаз";
    head.types = "Head";
    head.nameEng = "Gas mask";
    head.quality = "rare";
    head.informationRus = "<color=lime>Защищает</color>\nот газов";
    head.informationEng = "Protects";
    head.weight = 1.3f;
    head.price = 4500;
    head.stack = 2;
    head.maxStack = 3;
    head.sellPrice = 9000;
    head.buyPrice = 9001;
    head.category = "Тяжелая";
    head.categoryEng = "Heavy";
    head.radArmor = 40;
    head.chemistryArmor = 70;
    head.armorTrue = 12;
    head.durability = 37;
    const std::string text = JsonObject::Write(head);

    Head& fresh = Item<Head>("Другой");
    ASSERT_TRUE(JsonObject::Overwrite(fresh, text));
    // Writing the restored item again compares all persisted fields at once. The two direct checks
    // that follow look at the values themselves, without going through the writer.
    EXPECT_EQ(JsonObject::Write(fresh), text);
    EXPECT_EQ(fresh.weight, 1.3f);
    EXPECT_EQ(fresh.durability, 37);
}

TEST_F(ItemMainTest, EveryKindHeldAsItsBaseClassIsWrittenAndReadWithItsOwnFields) {
    // Slots hold their items as ItemMain: the kind's own fields must still be saved and restored.
    for (const ItemKinds::Kind& kind : ItemKinds::All()) {
        const std::string name(kind.name);
        SCOPED_TRACE(name);
        const ClassInfo& cls = *ClassRegistry::Instance().Find(name);
        // The cast is unchecked and relies on every listed kind deriving from ItemMain, which
        // another test here confirms with dynamic_cast.
        ItemMain& held = static_cast<ItemMain&>(engine.GetScene().CreateObject(name).AddComponent(cls));
        std::size_t persisted = 0;
        for (const auto& f : cls.Fields())
            persisted += f->Persisted() ? 1 : 0;
        // One JSON key is expected for each persisted field of the real class, inherited ones
        // included. If writing through the base reference dropped the kind's own fields, the text
        // would hold fewer keys than were counted.
        EXPECT_EQ(nlohmann::json::parse(JsonObject::Write(held)).size(), persisted);
    }

    Head& head = Item<Head>("Шлем");
    head.durability = 37;
    head.category = "Тяжелая";
    ItemMain& asItem = head;
    const std::string text = JsonObject::Write(asItem);
    EXPECT_NE(text.find(R"("durability":37)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("category":"Тяжелая")"), std::string::npos) << text;

    ItemMain& other = Item<Head>("Другой");
    // Reading goes through the base reference too, yet has to fill Head's own fields, which the
    // cast below then looks at.
    ASSERT_TRUE(JsonObject::Overwrite(other, text));
    EXPECT_EQ(static_cast<Head&>(other).durability, 37);
    EXPECT_EQ(JsonObject::Write(other), text);
}

TEST_F(ItemMainTest, SavedTypesTextMakesTheRightKind) {
    Ammo& ammo = Item<Ammo>("Патроны");
    ammo.types = "Ammo";
    ammo.nameRus = "9х18 мм";
    ammo.stack = 45;
    ammo.maxStack = 60;
    ammo.penetration = 0.25f;
    const std::string text = JsonObject::Write(ammo);

    std::vector<std::string> errors;
    // Restore is given only the engine and the text, so the class to create must come from the
    // saved "types". A wrong kind, or a failed restore, makes the dynamic_cast null and the first
    // error is printed.
    auto* item = dynamic_cast<Ammo*>(SavedItem::Restore(engine, text, errors));
    ASSERT_NE(item, nullptr) << (errors.empty() ? "" : errors.front());
    EXPECT_NE(item, &ammo);
    EXPECT_EQ(JsonObject::Write(*item), text);
}

TEST_F(ItemMainTest, EveryKindIsAnItemClassWithAWindowInTheFactoryAndPicturesInTheIconMap) {
    std::ifstream file(std::string(PUSTOSH_ASSETS) + "/icons.json");
    const auto icons = nlohmann::json::parse(file);
    for (const ItemKinds::Kind& kind : ItemKinds::All()) {
        const std::string name(kind.name);
        SCOPED_TRACE(name);
        const ClassInfo* cls = ClassRegistry::Instance().Find(name);
        ASSERT_NE(cls, nullptr);
        EXPECT_NE(dynamic_cast<ItemMain*>(&engine.GetScene().CreateObject(name).AddComponent(*cls)), nullptr);
        // `kind.window` is the name of a field on Messager, looked up at run time. Renaming that
        // field without changing the kind's entry breaks the link with no compile error, and this
        // check reports it.
        EXPECT_NE(ClassInfo::Of<Messager>().FindField(kind.window), nullptr) << kind.window;
        const std::string folder = "Image/" + std::string(kind.pictures) + "/";
        // One icon key under the kind's folder is enough; for pictures in "Head" the key would
        // have to start with "Image/Head/". Whether each single item has its picture is not asked
        // here.
        EXPECT_TRUE(std::any_of(icons.items().begin(), icons.items().end(), [&](const auto& icon) {
            return icon.key().starts_with(folder);
        })) << folder;
    }
    EXPECT_EQ(ItemKinds::Find("ItemMain"), nullptr) << "a plain item is no kind";
}

TEST_F(ItemMainTest, CopyIsANewIndependentItemWithEqualFields) {
    Messager& factory = Item<Messager>("Messager");
    WeaponOne& gun = Item<WeaponOne>("АК");
    gun.nameRus = "АК-74";
    gun.ammo_num = 30;
    gun.messager = Ref<Messager>(factory);

    // The copy arrives with an owner object of its own, while its reference to the factory still
    // leads to the same Messager and not to a duplicate.
    WeaponOne& copy = engine.CopyComponent(gun);
    EXPECT_NE(&copy, &gun);
    EXPECT_NE(&copy.Owner(), &gun.Owner());
    EXPECT_EQ(JsonObject::Write(copy), JsonObject::Write(gun));
    EXPECT_EQ(copy.messager.Get(), &factory);
    // Changing one and reading the other shows that they share no state.
    copy.ammo_num = 0;
    EXPECT_EQ(gun.ammo_num, 30);
}

TEST_F(ItemMainTest, AnItemDestroyedAloneLeavesItsObjectAWhileAndAnEmptyOneIsThenTidiedAway) {
    struct Case {
        const char* what;
        bool child;
        bool otherComponent;
        bool tidied;
    };
    // Only an object left with neither children nor other components is tidied away; either of
    // them keeps it for good.
    const Case cases[] = {
        {"nothing else on it", false, false, true},
        {"a child under it", true, false, false},
        {"another component on it", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Head& head = Item<Head>(c.what);
        if (c.child) head.Owner().CreateChild("Ремешок");
        if (c.otherComponent) head.Owner().AddComponent<Ammo>();
        // Taken before the item goes, since `head` dangles after the Step and its owner can't be
        // reached through it.
        const Ref<SceneObject> object(head.Owner());
        head.DestroyAlone();
        backend.Step();
        EXPECT_TRUE(object) << "the object stays at first";
        EXPECT_EQ(object->GetComponent<Head>(), nullptr);
        // The tenth of a second extra carries the run past the end of the leftover life, so the
        // result doesn't hang on the exact moment.
        backend.RunFor(ItemMain::kLeftoverLife + 0.1);
        EXPECT_EQ(!object, c.tidied);
    }
}
