/*
 * Finds a class's field or operation by exact name with a linear search; the first match wins,
 * null means none.
 */
#include "engine/core/ClassInfo.h"

namespace engine {

const FieldInfo* ClassInfo::FindField(std::string_view name) const {
    for (const auto& f : fields_)
        if (f->Name() == name) return f.get();
    return nullptr;
}

const Operation* ClassInfo::FindOperation(std::string_view name) const {
    for (const auto& op : operations_)
        if (op.name == name) return &op;
    return nullptr;
}

}  // namespace engine
