#pragma once
// JSON form of described objects: the persisted fields, in declaration order, base class first.
// Overwriting changes only the fields the document names; a malformed document, a wrong type or a
// document that is not an object is reported (log line) and leaves the object exactly as it was.
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"

namespace engine {

class JsonObject {
public:
    static std::string Write(const ClassInfo& cls, const void* object);
    // False, with the reasons in `errors` and the object untouched, when the document is refused.
    static bool Overwrite(const ClassInfo& cls, void* object, std::string_view text,
                          std::vector<std::string>& errors);

    // A component is written and read with the description of the class it was made from, whatever
    // the reference type: an item held as ItemMain& that is a Head keeps every Head field.
    static std::string Write(const Component& c) { return Write(c.Class(), c.Class().ObjectOf(c)); }
    static bool Overwrite(Component& c, std::string_view text);

    // Plain described records (not components): their type is the static one.
    template <class T>
    requires(!std::is_base_of_v<Component, T>) static std::string Write(const T& data) {
        return Write(ClassInfo::Of<T>(), &data);
    }
    template <class T>
    requires(!std::is_base_of_v<Component, T>) static bool Overwrite(T& data, std::string_view text,
                                                                     std::string_view what) {
        return OverwriteLogged(ClassInfo::Of<T>(), &data, text, what);
    }

private:
    static OrderedJson ToJson(const ClassInfo& cls, const void* object);
    static bool OverwriteLogged(const ClassInfo& cls, void* object, std::string_view text,
                                std::string_view what);
};

}  // namespace engine
