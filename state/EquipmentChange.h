#pragma once
// Putting an item on, the steps every worn place shares: a copy of the chosen item becomes the worn
// one, the chosen item goes, and a copy of the item taken off is on its way into the bag. The places
// differ only in what a destroy takes with it. Taking off is the same move without an item put on.
// It is handed the bag; the notices are the caller's.
class Inventory;
class ItemMain;

class EquipmentChange {
public:
    enum class Destroys { ItemOnly, WholeObject };
    enum class Refused { No, WornAlready, NoBag, NoRoom };

    struct Result {
        ItemMain* nowWorn = nullptr;  // null when refused
        Refused refused = Refused::No;
    };

    // Refused, with nothing copied or destroyed, when `newItem` is worn already, or when there is an
    // item to take off and no bag or no free slot left in it for that item. `capacity` is the bag's
    // usable size once the change is made.
    static Result PutOn(Inventory* bag, ItemMain* worn, ItemMain& newItem, int capacity, Destroys destroys);
    // `worn` goes and a copy of it is on its way into the bag, as in PutOn; the caller empties the
    // place. Refused, with nothing copied or destroyed, without a bag or a free slot left in its first
    // `capacity` (the bag's usable size once `worn` is off).
    static Refused TakeOff(Inventory* bag, ItemMain& worn, int capacity, Destroys destroys);
};
