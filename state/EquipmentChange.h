#pragma once
// Putting an item on, the steps every worn place shares: a copy of the chosen item becomes the worn
// one, the chosen item goes, and a copy of the item taken off is on its way into the bag. The places
// differ only in what a destroy takes with it.
class ItemMain;

class EquipmentChange {
public:
    enum class Destroys { ItemOnly, WholeObject };

    // The new worn item, or null when nothing changed: `newItem` is worn already, or the bag would
    // have no free slot left for the item taken off (then the inventory-full notice says so).
    // `capacity` is the bag's usable size once the change is made.
    static ItemMain* PutOn(ItemMain* worn, ItemMain& newItem, int capacity, Destroys destroys);
};
