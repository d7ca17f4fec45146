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

    // How long the scene object an item leaves, destroyed alone, stays before it is tidied away.
    static constexpr float kLeftoverLife = 1.0f;

    // Destroys this item alone: its scene object stays, and once it carries nothing else it is tidied
    // away kLeftoverLife seconds later, since nothing refers to it and a long game would pile them up.
    void DestroyAlone();

    static void Describe(engine::ClassDescription<ItemMain>& d);

protected:
    // What every kind does when it starts, before its description: the picture "Image/<folder>/<nameRus>"
    // from the kind's picture folder, and the scene's window factory, found by its tag, in the kind's
    // own field.
    void LoadPictureAndFactory(engine::Ref<Messager>& factory);
    // `names` for the language code; true when the Russian description is to be composed.
    bool ChooseNames();
    // False, with a log line, when the kind's window factory was never found.
    bool HasFactory(const engine::Ref<Messager>& factory) const;
    // Dismantling: one unit's weight off the hero, "Кнопка0", the item goes with its object.
    void Dismantle();
    // Throwing away: one unit's weight off the hero, the item goes with its object, "inv_drop".
    void ThrowAway();
};
