// Both weapons: repair, wear, dismantling and throwing away with the refusal for the weapon in hand,
// and the two orders of the Russian description.
#include <gtest/gtest.h>

#include "items/WeaponOne.h"
#include "items/WeaponTwo.h"
#include "state/PlayerData.h"
#include "tests/items/ItemScene.h"

using namespace engine;

namespace {

template <class Weapon>
class WeaponTest : public ::testing::Test {
protected:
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
    auto& w = this->scene.template Item<TypeParam>("ПМ");
    for (int from : {37, 100}) {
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
    w.DurabilityControl(-30);
    EXPECT_EQ(w.durability, 0);
    w.DurabilityControl(50);
    EXPECT_EQ(w.durability, 0);
}

TYPED_TEST(WeaponTest, TheWeaponInHandIsNeitherDismantledNorThrownAway) {
    auto& worn = this->scene.template Item<TypeParam>("ПМ");
    this->Worn() = Ref<TypeParam>(worn);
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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        PlayerData::data.language = c.language;
        (worn.*c.operation)();
        const auto notices = this->scene.Windows("Notice");
        ASSERT_FALSE(notices.empty());
        EXPECT_EQ(notices.back()->nameText->Text(), c.title);
        EXPECT_EQ(notices.back()->descText->Text(), c.text);
    }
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
        auto& w = this->scene.template Item<TypeParam>("АПС");
        w.weight = 1.5f;
        PlayerData::data.weight = 4;
        Ref<SceneObject> object(w.Owner());
        this->scene.log.Clear();
        (w.*c.operation)();
        EXPECT_EQ(PlayerData::data.weight, 2.5f);
        EXPECT_EQ(this->scene.Sounds(), std::vector<std::string>{c.sound});
        this->scene.backend.Step();
        EXPECT_FALSE(object);
    }
}

TEST(WeaponDescription, FirstWeaponListsThePriceAfterTheDurability) {
    ItemScene scene;
    auto& w = scene.Item<WeaponOne>("АК-74");
    w.minDamage = 30;
    w.maxDamage = 45;
    w.ammo_num = 10;
    w.ammo_max = 30;
    w.durability = 39;
    w.price = 25000;
    w.weight = 3.6f;
    w.ComposeDescription();
    EXPECT_EQ(w.description,
              "Урон: <color=lime>30-45</color>\nТип: <color=lime>Легкое</color>"
              "\nЕмк.магазина: <color=white>10/30</color>\n<color=white>(9х18 мм мм)</color>"
              "\nПрочность: <color=red>39/100</color>\nСР.Цена: <color=white>25000₽</color>"
              "\n\nВес: <color=white>3.6 кг</color>");
}

TEST(WeaponDescription, SecondWeaponListsThePriceBeforeTheMagazine) {
    ItemScene scene;
    auto& w = scene.Item<WeaponTwo>("ПМ");
    w.minDamage = 12;
    w.maxDamage = 18;
    w.ammo_num = 8;
    w.ammo_max = 8;
    w.ammo_type = "9х18";
    w.price = 5000;
    w.weight = 0.73f;
    w.ComposeDescription();
    EXPECT_EQ(w.description,
              "Урон: <color=lime>12-18</color>\nТип: <color=lime>Легкое</color>\nСР.Цена: "
              "<color=white>5000₽</color>"
              "\nЕмк.магазина: <color=white>8/8</color>\nТип патронов: <color=white>(9х18 мм)</color>"
              "\nПрочность: <color=lime>100/100</color>\n\nВес: <color=white>0.73 кг</color>");

    w.nameEng = "Makarov";
    PlayerData::data.language = "ENG";
    w.ComposeDescription();
    EXPECT_EQ(w.names, "Makarov");
    EXPECT_EQ(w.description, "");
}
