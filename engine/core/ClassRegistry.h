#pragma once
// Classes by name: scene files and saved items name their component classes as text.
// Each component class registers itself once, in its source file:
//
//     namespace { const engine::ClassRegistrar<Head> registrar("Head"); }
#include <map>
#include <string>
#include <string_view>

#include "engine/core/ClassInfo.h"

namespace engine {

class ClassRegistry {
public:
    static ClassRegistry& Instance();

    // Null when no class of that name is registered.
    const ClassInfo* Find(std::string_view name) const;
    // Every registered class, by name.
    const std::map<std::string, const ClassInfo*, std::less<>>& All() const { return byName_; }
    void Register(std::string name, const ClassInfo& info);

private:
    std::map<std::string, const ClassInfo*, std::less<>> byName_;
};

template <class T>
class ClassRegistrar {
public:
    explicit ClassRegistrar(const char* name) {
        ClassRegistry::Instance().Register(name, ClassInfo::Of<T>());
    }
};

}  // namespace engine
