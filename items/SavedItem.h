#pragma once
// What a saved item document says of itself, read before anything is made from it: the kind it names
// and its count of units. The bag and the worn places restore only documents that pass here, so an item
// the game saved anywhere can always be restored in the bag, where a worn one goes when taken off.
#include <string>
#include <vector>

namespace engine {
class ClassInfo;
class Engine;
}  // namespace engine
class ItemMain;

class SavedItem {
public:
    // Reads the base fields of `text` onto `base` (a field it does not name keeps `base`'s value) and
    // gives the class of the kind its `types` names. Null, with the reason in `errors`, when the document
    // is refused, names no kind of item, or holds fewer than one unit.
    static const engine::ClassInfo* Kind(ItemMain& base, const std::string& text,
                                         std::vector<std::string>& errors);
    // The item `text` describes, in a scene object of its own named after its kind. Null, with the
    // reasons in `errors` and nothing made, when the document is refused.
    static ItemMain* Restore(engine::Engine& engine, const std::string& text,
                             std::vector<std::string>& errors);
    // `text` onto a worn item, which keeps what the document does not name. Refused, with `item`
    // untouched, when the document is, or when it names another kind than `item`'s.
    static bool Restore(ItemMain& item, const std::string& text, std::vector<std::string>& errors);
};
