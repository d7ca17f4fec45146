#pragma once
// What an item asks of the hero who holds it: the language its names and notices are chosen in, and
// the carried weight a unit leaving the game (dismantled, thrown away) takes off. The hero's record
// installs its own when the game starts. These are for an item on its own: Russian, no weight kept.
class ItemHolder {
public:
    virtual ~ItemHolder() = default;

    virtual bool IsRussian() const;
    virtual void TakeOffWeight(float weight);

    // The holder installed, or this one.
    static ItemHolder& Installed();
    static void Install(ItemHolder* holder);
};
