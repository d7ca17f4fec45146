/*
 * Keeps one current holder, initially a default that answers Russian and ignores weight;
 * installing null brings that default back.
 */
#include "items/ItemHolder.h"

namespace {
ItemHolder none;
ItemHolder* installed = &none;
}  // namespace

bool ItemHolder::IsRussian() const {
    return true;
}

void ItemHolder::TakeOffWeight(float) {}

ItemHolder& ItemHolder::Installed() {
    return *installed;
}

void ItemHolder::Install(ItemHolder* holder) {
    installed = holder ? holder : &none;
}
