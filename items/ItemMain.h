#pragma once
// The item record every kind shares: what slots, worn places, the trader and the windows read. An item
// is a component on a scene object of its own; items move by copy and destroy, never by hand-over.
#include <string>

#include "engine/assets/Picture.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassDescription.h"

class Messager;

class ItemMain : public engine::Component {
public:
    engine::PictureRef sprite;
    std::string names;
    std::string types;
    std::string nameRus;  // the article's identity everywhere, and its picture's name
    std::string nameEng;
    std::string quality = "pistol";
    std::string description;
    std::string informationRus;
    std::string informationEng;
    float weight = 0;
    int price = 0;
    int stack = 1;
    int maxStack = 1;
    int sellPrice = 0;
    int buyPrice = 0;
    engine::Ref<Messager> messager;

    // A plain item does nothing for the first four, which the kinds override; every kind trades alike.
    virtual void Use();
    virtual void Delete();
    virtual void ComposeDescription();
    virtual void FillMainMessage();
    virtual void FillTradeMessage(bool buy);
    virtual void BuyItem();
    virtual void SellItem();

    static void Describe(engine::ClassDescription<ItemMain>& d);
};
