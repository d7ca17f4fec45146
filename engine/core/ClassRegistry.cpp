#include "engine/core/ClassRegistry.h"

#include "engine/services/Log.h"

namespace engine {

ClassRegistry& ClassRegistry::Instance() {
    // Built on first use, so registrars in other source files can run in any order during static
    // initialisation.
    static ClassRegistry registry;
    return registry;
}

const ClassInfo* ClassRegistry::Find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

void ClassRegistry::Register(std::string name, const ClassInfo& info) {
    auto& mutableInfo = const_cast<ClassInfo&>(info);
    // After a second registration both names find the class, but Name() gives the newer one.
    if (!mutableInfo.name_.empty() && mutableInfo.name_ != name)
        Log::Write("ClassRegistry: " + mutableInfo.name_ + " registered again as " + name);
    mutableInfo.name_ = name;
    byName_[std::move(name)] = &info;
}

}  // namespace engine
