// Ammunition, backpacks and other gear: their descriptions, throwing away and dismantling, and the
// backpack's repair and its refusal to dismantle the worn one.
#include <gtest/gtest.h>

#include "items/Ammo.h"
#include "items/Backpack.h"
#include "items/Stuff.h"
#include "state/PlayerData.h"
#include "tests/items/ItemScene.h"

using namespace engine;

// The kinds treat the stack differently. Ammo multiplies both price and weight by it: 30 x 4 = 120
// and 30 x 0.01 = 0.3. Stuff multiplies the weight, 3 x 0.5 = 1.5, but shows the price of one
// unit, 800. The texts also differ in spacing, capitals and where the unit stands, and are
// compared character by character.
TEST(AmmoBackpackStuffTest, DescriptionsOfTheThreeKinds) {
    ItemScene scene;
    auto& ammo = scene.Item<Ammo>("9х18");
    ammo.stack = 30;
    ammo.price = 4;
    ammo.weight = 0.01f;
    ammo.penetration = 0.25f;
    ammo.stopping = 1.5f;
    auto& backpack = scene.Item<Backpack>("Вещмешок");
    backpack.price = 1200;
    backpack.weight = 1.5f;
    backpack.slotsCount = 20;
    auto& stuff = scene.Item<Stuff>("Граната РГД-5");
    stuff.stack = 3;
    stuff.weight = 0.5f;
    stuff.price = 800;

    struct Case {
        ItemMain* item;
        const char* description;
    };
    const Case cases[] = {
        {&ammo,
         "\n Тип пули: <color=white>Обычные</color>\n\n Кол-во патронов: <color=white>(30 шт.)</color>"
         "\n\n пробиваемость: <color=white>(0.25)</color>\n останавливающ.: <color=white>(1.5)</color>"
         "\n СР.Цена: <color=white>120₽</color>\n\n Вес: <color=white>0.3</color> кг"},
        {&backpack, "\nСР.Цена: <color=white>1200₽</color>\n\nВес: <color=white>1.5 кг</color>"},
        {&stuff, "Ср.Цена: <color=white>800₽</color>\nВес: <color=white>1.5</color>"},
    };
    // ComposeDescription picks the shown name by language and, in English, leaves the description
    // empty. Russian is set again on each pass because the previous one ends in English.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item->nameRus);
        c.item->nameEng = "English";
        PlayerData::data.language = "RUS";
        c.item->ComposeDescription();
        EXPECT_EQ(c.item->names, c.item->nameRus);
        EXPECT_EQ(c.item->description, c.description);
        PlayerData::data.language = "ENG";
        c.item->ComposeDescription();
        EXPECT_EQ(c.item->names, "English");
        EXPECT_EQ(c.item->description, "");
    }
}

// The weight falls by one unit, 10 - 0.25 = 9.75, although the stack holds 30 and the whole object
// goes. The numbers are exact in binary, so plain equality works on the floats.
TEST(AmmoBackpackStuffTest, ThrowingAwayAndDismantlingTakeOneUnitsWeightAndTheObject) {
    struct Case {
        const char* kind;
        const char* operation;
        const char* sound;
        // The lambdas capture nothing, so they convert to this plain function pointer, and each
        // case can make its item in a scene of its own.
        ItemMain& (*make)(ItemScene&);
    };
    const auto ammo = [](ItemScene& s) -> ItemMain& { return s.Item<Ammo>("5.45х39"); };
    const auto stuff = [](ItemScene& s) -> ItemMain& { return s.Item<Stuff>("Фонарик"); };
    const auto backpack = [](ItemScene& s) -> ItemMain& { return s.Item<Backpack>("Вещмешок"); };
    for (const Case c : {Case{"Ammo", "Delete", "inv_drop", ammo},
                         {"Ammo", "Demount", "Кнопка0", ammo},
                         {"Stuff", "Demount", "Кнопка0", stuff},
                         {"Backpack", "Demount", "Кнопка0", backpack}}) {
        SCOPED_TRACE(std::string(c.kind) + "." + c.operation);
        ItemScene scene;
        ItemMain* item = &c.make(scene);
        item->stack = 30;
        item->weight = 0.25f;
        PlayerData::data.weight = 10;
        Ref<SceneObject> object(item->Owner());
        // Clearing the log after the item is made leaves just the operation's own sound for the
        // check below.
        scene.log.Clear();
        // The operation is looked up by name in the item's class and called without arguments, so
        // the test also fails if the name is not registered for that kind.
        const auto* op = item->Class().FindOperation(c.operation);
        ASSERT_NE(op, nullptr);
        op->call(item->Class().ObjectOf(*item), {});
        EXPECT_EQ(PlayerData::data.weight, 9.75f);
        EXPECT_EQ(scene.Sounds(), std::vector<std::string>{c.sound});
        // The object goes with the next step, so the reference is checked after it.
        scene.backend.Step();
        EXPECT_FALSE(object);
    }
}

// Using ammunition does not spend it: the stack stays at 30.
TEST(AmmoBackpackStuffTest, AmmoUseOnlyPlaysTheButtonSound) {
    ItemScene scene;
    auto& ammo = scene.Item<Ammo>("9х18");
    ammo.stack = 30;
    ammo.Use();
    EXPECT_EQ(ammo.stack, 30);
    EXPECT_EQ(scene.Sounds(), std::vector<std::string>{"Кнопка0"});
}

// The sound log is not cleared in this test. The one entry from the first repair must still be the
// only one at the end, which shows that a repair at 100 and the refused dismantling are both
// silent.
TEST(AmmoBackpackStuffTest, BackpackRepairDurabilityAndTheWornOne) {
    ItemScene scene;
    auto& worn = scene.Item<Backpack>("Рюкзак туриста");
    PlayerData::data.backpack = Ref<Backpack>(worn);
    worn.weight = 1;
    worn.durability = 60;
    worn.Repair();
    EXPECT_EQ(worn.durability, 100);
    worn.Repair();
    EXPECT_EQ(scene.Sounds(), std::vector<std::string>{"Кнопка0"});
    // A backpack does not wear: a change of -50 leaves it at 100, unlike armour, where the same
    // method lowers the durability.
    worn.DurabilityControl(-50);
    EXPECT_EQ(worn.durability, 100);

    // Dismantling the backpack that PlayerData points to is refused as a whole: no weight is taken
    // off, and the object is still there after a step.
    PlayerData::data.weight = 3;
    worn.Demount();
    scene.backend.Step();
    EXPECT_EQ(PlayerData::data.backpack.Get(), &worn);
    EXPECT_EQ(PlayerData::data.weight, 3);
    EXPECT_EQ(scene.Sounds(), std::vector<std::string>{"Кнопка0"});
}
