// Both weapons: repair, wear, dismantling and throwing away with the refusal for the weapon in hand,
// and the two orders of the Russian description.
#include <gtest/gtest.h>

#include "items/WeaponOne.h"
#include "items/WeaponTwo.h"
#include "state/PlayerData.h"
#include "tests/items/ItemScene.h"

using namespace engine;

namespace {

// GoogleTest builds the fixture once per weapon type and test. Because the base class depends on
// the type parameter, the test bodies must reach its members through `this->`.
template <class Weapon>
class WeaponTest : public ::testing::Test {
protected:
    // Hands out the global slot itself, so a test puts a weapon in hand by assigning to the
    // result. `if constexpr` is needed: the two slots hold different `Ref` types, and a plain `if`
    // would also compile the return that does not match.
    static Ref<Weapon>& Worn() {
        if constexpr (std::is_same_v<Weapon, WeaponOne>)
            return PlayerData::data.weaponOne;
        else
            return PlayerData::data.weaponTwo;
    }
    ItemScene scene;
};

using Kinds = ::testing::Types<WeaponOne, WeaponTwo>;
TYPED_TEST_SUITE(WeaponTest, Kinds);

}  // namespace

TYPED_TEST(WeaponTest, RepairAlwaysSetsOneHundredAndPlays) {
    // `scene` has a dependent type here, so `template` is needed for `Item<` to be parsed as a
    // template call and not as a comparison.
    auto& w = this->scene.template Item<TypeParam>("ПМ");
    // From 37 the value must rise, from 100 it must stay; the sound is due both times, so a whole
    // weapon is not skipped.
    for (int from : {37, 100}) {
        // Without this the second round would also find the first round's sound in the log.
        this->scene.log.Clear();
        w.durability = from;
        w.Repair();
        EXPECT_EQ(w.durability, 100);
        EXPECT_EQ(this->scene.Sounds(), std::vector<std::string>{"Кнопка0"});
    }
}

TYPED_TEST(WeaponTest, WearStopsAtZeroAndThenChangesNothing) {
    auto& w = this->scene.template Item<TypeParam>("ПМ");
    w.durability = 20;
    // 20 - 30 would be -10; the result must be held at 0.
    w.DurabilityControl(-30);
    EXPECT_EQ(w.durability, 0);
    // A positive change must not bring a fully worn weapon back: 0 + 50 still reads 0.
    w.DurabilityControl(50);
    EXPECT_EQ(w.durability, 0);
}

TYPED_TEST(WeaponTest, TheWeaponInHandIsNeitherDismantledNorThrownAway) {
    auto& worn = this->scene.template Item<TypeParam>("ПМ");
    this->Worn() = Ref<TypeParam>(worn);
    // The weights differ from zero so that a weapon wrongly taken off the load would show in the
    // total, which must still be 5 at the end.
    worn.weight = 1;
    PlayerData::data.weight = 5;
    struct Case {
        const char* language;
        void (TypeParam::*operation)();
        const char *title, *text;
    };
    const Case cases[] = {
        {"RUS", &TypeParam::Demount, "Ошибка", "Я не могу разобрать оружие которое у меня в руках."},
        {"ENG", &TypeParam::Demount, "Error", "I can’t demount the weapon in my hands."},
        {"RUS", &TypeParam::Delete, "Ошибка", "Я не могу выбросить оружие которое у меня в руках."},
        {"ENG", &TypeParam::Delete, "Error", "I can’t throw away the weapon in my hands."},
    };
    // All four cases run on the same weapon, so each refusal must leave it usable for the next
    // one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        PlayerData::data.language = c.language;
        (worn.*c.operation)();
        const auto notices = this->scene.Windows("Notice");
        // Stops the test before `back()`, which is undefined on an empty list. The last notice is
        // the one compared, since earlier rounds may have left theirs.
        ASSERT_FALSE(notices.empty());
        EXPECT_EQ(notices.back()->nameText->Text(), c.title);
        EXPECT_EQ(notices.back()->descText->Text(), c.text);
    }
    // The object of a discarded weapon is checked for only after a step in the test below, so a
    // removal put off until then would be caught here too.
    this->scene.backend.Step();
    EXPECT_EQ(this->Worn().Get(), &worn);
    EXPECT_EQ(PlayerData::data.weight, 5);
}

TYPED_TEST(WeaponTest, AnotherWeaponIsDismantledOrThrownAwayWithItsObject) {
    struct Case {
        void (TypeParam::*operation)();
        const char* sound;
    };
    for (const Case c : {Case{&TypeParam::Demount, "Кнопка0"}, {&TypeParam::Delete, "inv_drop"}}) {
        // Each round needs a weapon of its own, as the operation destroys the one it is given.
        auto& w = this->scene.template Item<TypeParam>("АПС");
        w.weight = 1.5f;
        PlayerData::data.weight = 4;
        // Taken before the operation, because `w` must not be touched once its object is gone; the
        // `Ref` can still be asked and then reads false.
        Ref<SceneObject> object(w.Owner());
        this->scene.log.Clear();
        (w.*c.operation)();
        // 4 - 1.5 = 2.5, and all three are exact in binary, so comparing floats for equality
        // holds.
        EXPECT_EQ(PlayerData::data.weight, 2.5f);
        EXPECT_EQ(this->scene.Sounds(), std::vector<std::string>{c.sound});
        this->scene.backend.Step();
        EXPECT_FALSE(object);
    }
}

namespace {

// A weapon's fields and how its Russian description must read them: the first weapon lists the price after
// the durability, the second before the magazine.
struct DescriptionCase {
    bool second;
    const char* nameRus;
    int minDamage, maxDamage, ammoNum, ammoMax;
    const char* ammoType;  // null: the kind's own
    int durability, price;
    float weight;
    const char* description;
};

// Puts the case's values on a new weapon and composes the text last, since it is built from those
// fields. With a null `ammoType` the weapon keeps the one it was created with.
template <class Weapon>
Weapon& Described(ItemScene& scene, const DescriptionCase& c) {
    auto& w = scene.Item<Weapon>(c.nameRus);
    w.minDamage = c.minDamage;
    w.maxDamage = c.maxDamage;
    w.ammo_num = c.ammoNum;
    w.ammo_max = c.ammoMax;
    if (c.ammoType) w.ammo_type = c.ammoType;
    w.durability = c.durability;
    w.price = c.price;
    w.weight = c.weight;
    w.ComposeDescription();
    return w;
}

}  // namespace

TEST(WeaponDescription, EachWeaponListsItsFieldsInItsOwnOrder) {
    const DescriptionCase cases[] = {
        {false, "АК-74", 30, 45, 10, 30, nullptr, 39, 25000, 3.6f,
         "Урон: <color=lime>30-45</color>\nТип: <color=lime>Легкое</color>"
         "\nЕмк.магазина: <color=white>10/30</color>\n<color=white>(9х18 мм мм)</color>"
         "\nПрочность: <color=red>39/100</color>\nСР.Цена: <color=white>25000₽</color>"
         "\n\nВес: <color=white>3.6 кг</color>"},
        {true, "ПМ", 12, 18, 8, 8, "9х18", 100, 5000, 0.73f,
         "Урон: <color=lime>12-18</color>\nТип: <color=lime>Легкое</color>\nСР.Цена: "
         "<color=white>5000₽</color>"
         "\nЕмк.магазина: <color=white>8/8</color>\nТип патронов: <color=white>(9х18 мм)</color>"
         "\nПрочность: <color=lime>100/100</color>\n\nВес: <color=white>0.73 кг</color>"},
    };
    for (const DescriptionCase& c : cases) {
        SCOPED_TRACE(c.nameRus);
        ItemScene scene;
        // The weapon type must be known at compile time, so both calls are spelled out and
        // `second` picks one at run time.
        const std::string described = c.second ? Described<WeaponTwo>(scene, c).description
                                               : Described<WeaponOne>(scene, c).description;
        EXPECT_EQ(described, c.description);
    }
}

TEST(WeaponDescription, InEnglishTheNameIsEnglishAndTheRussianDescriptionGoes) {
    ItemScene scene;
    auto& w = scene.Item<WeaponTwo>("ПМ");
    w.ComposeDescription();
    // Makes sure there is a text to lose; otherwise the check for an empty description at the end
    // would prove nothing.
    ASSERT_NE(w.description, "");
    w.nameEng = "Makarov";
    PlayerData::data.language = "ENG";
    w.ComposeDescription();
    EXPECT_EQ(w.names, "Makarov");
    EXPECT_EQ(w.description, "");
}
