#pragma once
// The description of one class: its fields (base class fields first, in declaration order), the
// operations controls may call, and, for components, how to make one. Built once from the class's
// static Describe(ClassDescription<T>&).
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/reflect/FieldInfo.h"
#include "engine/reflect/Operation.h"

namespace engine {

class Component;

class ClassInfo {
public:
    virtual ~ClassInfo() = default;

    const std::string& Name() const { return name_; }
    const std::vector<std::unique_ptr<FieldInfo>>& Fields() const { return fields_; }
    const std::vector<Operation>& Operations() const { return operations_; }
    const FieldInfo* FindField(std::string_view name) const;
    const Operation* FindOperation(std::string_view name) const;

    // Components only: a new instance with its constructor defaults.
    bool Creatable() const { return static_cast<bool>(factory_); }
    std::unique_ptr<Component> Create() const { return factory_(); }
    // The object pointer that fields and operations expect, for a component of this class.
    void* ObjectOf(Component& c) const { return toObject_(c); }
    const void* ObjectOf(const Component& c) const { return toObject_(const_cast<Component&>(c)); }

    // Objects carrying this component need names unique in their scene (the name is a save key).
    bool UniqueObjectNames() const { return uniqueNames_; }

    template <class T>
    static const ClassInfo& Of();

protected:
    friend class ClassRegistry;

    std::string name_;
    std::vector<std::unique_ptr<FieldInfo>> fields_;
    std::vector<Operation> operations_;
    std::function<std::unique_ptr<Component>()> factory_;
    std::function<void*(Component&)> toObject_;
    bool uniqueNames_ = false;
};

}  // namespace engine

#include "engine/reflect/ClassDescription.h"
