// Food and medicine: one unit a use with its sound and health change, the last unit destroyed after
// the frame, throwing the stack away, and the conditional lines of the description.
#include <gtest/gtest.h>

#include "items/Consumables.h"
#include "state/PlayerData.h"
#include "tests/items/ItemScene.h"

using namespace engine;

TEST(ConsumablesTest, UseChangesHealthByHealthAndHealOnlyForAPositiveHealth) {
    struct Case {
        int health, heal, after;
    };
    // From a health of 50: 20 with heal 5 gives 75, while -10 gives 40 and 0 leaves 50, the heal
    // of 5 being ignored in both.
    for (const Case c : {Case{20, 5, 75}, {-10, 5, 40}, {0, 5, 50}}) {
        SCOPED_TRACE(c.health);
        ItemScene scene;
        auto& food = scene.Item<Consumables>("Аптечка");
        food.health = c.health;
        food.heal = c.heal;
        // Energy and hunger are given non-zero values on purpose: the record must still read 100
        // for both after the use.
        food.energy = 30;
        food.hungry = -20;
        food.stack = 3;
        PlayerData::data.health = 50;
        food.Use();
        EXPECT_EQ(PlayerData::data.health, c.after);
        EXPECT_EQ(PlayerData::data.energy, 100);
        EXPECT_EQ(PlayerData::data.hungry, 100);
    }
}

TEST(ConsumablesTest, UseTakesOneUnitAndTheLastOneGoesAfterTheFrameWithItsEffect) {
    ItemScene scene;
    auto& food = scene.Item<Consumables>("Тушёнка");
    food.stack = 3;
    food.weight = 0.5f;
    food.health = 4;
    PlayerData::data.weight = 10;
    PlayerData::data.health = 50;
    food.Use();
    EXPECT_EQ(food.stack, 2);
    EXPECT_EQ(PlayerData::data.weight, 9.5f);
    scene.backend.Step();
    // The Ref turns false once the item is destroyed, so it can be asked after the plain reference
    // `food` may no longer be used. Here two units are left and the item survives the frame.
    Ref<Consumables> item(food);
    EXPECT_TRUE(item);

    food.stack = 1;
    // Taken while the item still exists, because its owner can't be asked for once the item has
    // gone.
    SceneObject& object = food.Owner();
    food.Use();
    // The item may still be read here, since its destruction waits for the end of the frame. After
    // the next Step `food` must not be touched.
    EXPECT_EQ(food.stack, 0);
    // Two uses of 4 each: 50 + 4 + 4 = 58, so the last unit has its full effect as well.
    EXPECT_EQ(PlayerData::data.health, 58);
    scene.backend.Step();
    EXPECT_FALSE(item);
    EXPECT_EQ(scene.engine.GetScene().Find("Тушёнка"), &object);  // the item alone goes
}

TEST(ConsumablesTest, UsePlaysItsOwnSoundOrTheButtonSound) {
    ItemScene scene;
    auto& food = scene.Item<Consumables>("Вода");
    // Enough units for both uses, so that the item isn't used up between them.
    food.stack = 5;
    food.Use();
    // The first use ran with no sound name set and fell back to "Кнопка0"; from here on the item's
    // own name is taken.
    food.audioName = "Пить";
    food.Use();
    EXPECT_EQ(scene.Sounds(), (std::vector<std::string>{"Кнопка0", "Пить"}));
}

TEST(ConsumablesTest, DeleteThrowsTheStackAwayForOneUnitsWeight) {
    ItemScene scene;
    auto& food = scene.Item<Consumables>("Вода");
    food.stack = 10;
    food.weight = 0.5f;
    PlayerData::data.weight = 10;
    // Watches the object and not just the item: throwing away removes both, whereas using up the
    // last unit leaves the object in place.
    Ref<SceneObject> object(food.Owner());
    scene.log.Clear();
    food.Delete();
    // The whole stack would weigh 10 x 0.5 = 5, but only one unit's 0.5 comes off: 10 - 0.5 = 9.5.
    EXPECT_EQ(PlayerData::data.weight, 9.5f);
    EXPECT_EQ(scene.Sounds(), std::vector<std::string>{"inv_drop"});
    scene.backend.Step();
    EXPECT_FALSE(object);
}

TEST(ConsumablesTest, DescriptionWritesALineForEveryEffectThatIsNotZero) {
    struct Case {
        int health, heal, energy, hungry, thirst, radiation, experience;
        const char* lines;
    };
    // Lime marks a gain and red a loss, except for radiation, where +5 is red and -5 is lime. The
    // heal part in yellow appears only beside a positive health, even as (+0), and a negative
    // experience gets no line, as the last case shows with -2.
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0, 0, ""},
        {20, 0, 30, -20, 0, 0, 0,
         "Здоровье: <color=lime>+20</color><color=yellow>(+0)</color>\nЭнергия: <color=lime>+30</color>\n"
         "Голод: <color=red>-20</color>\n"},
        {-10, 5, -1, 1, 15, 5, 3,
         "Здоровье: <color=red>-10</color>\nЭнергия: <color=red>-1</color>\nГолод: <color=lime>+1</color>\n"
         "Жажда: <color=lime>+15</color>\nРадиация: <color=red>+5</color>\nОпыт: <color=lime>+3</color>\n"},
        {0, 0, 0, 0, -40, -5, -2, "Жажда: <color=red>-40</color>\nРадиация: <color=lime>-5</color>\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        ItemScene scene;
        auto& food = scene.Item<Consumables>("Антирад");
        food.health = c.health;
        food.heal = c.heal;
        food.energy = c.energy;
        food.hungry = c.hungry;
        food.thirst = c.thirst;
        food.radiation = c.radiation;
        food.experience = c.experience;
        food.price = 300;
        food.weight = 0.1f;
        food.stack = 3;
        food.ComposeDescription();
        // The price is for one unit, but the weight is for the stack: 0.1 x 3 is written as 0.3.
        EXPECT_EQ(food.description,
                  std::string(c.lines) +
                      "Ср.Цена: <color=white>300₽</color>\n\nВес: <color=white>0.3</color> кг");
    }
}

TEST(ConsumablesTest, EnglishHasTheEnglishNameAndNoDescription) {
    ItemScene scene;
    auto& food = scene.Item<Consumables>("Антирад");
    food.nameEng = "Anti-rad";
    // The language is read when the description is composed, so the change takes effect with the
    // next ComposeDescription.
    PlayerData::data.language = "ENG";
    food.ComposeDescription();
    EXPECT_EQ(food.names, "Anti-rad");
    EXPECT_EQ(food.description, "");
}
