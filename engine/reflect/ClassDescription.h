/*
 * Builds the run-time description of a class: its fields and operations by name, working on
 * untyped object pointers. ClassInfo::Of makes one description per class on first use, and its
 * constructor runs the class's Describe, which fills the lists through the builder. Inherit asks
 * Of for the base's description, so a base is described before its entries are taken over.
 * Operations are wrapped to adjust the object pointer, while base fields are reached through views
 * that refer to the base's description.
 */
#pragma once
// Builder a class uses in its static Describe to list fields and operations once:
//
//     static void Describe(ClassDescription<Head>& d) {
//         d.Inherit<ItemMain>();
//         d.Field("durability", &Head::durability);
//         d.Field("messageBool", &Head::messageBool, Persist::No);
//         d.Operation("Repair", &Head::Repair);
//     }
#include <string>
#include <type_traits>

#include "engine/core/ClassInfo.h"
#include "engine/reflect/RefCodec.h"

namespace engine {

enum class Persist { Yes, No };

// Stored operations expect a pointer to T itself, passed as void*. A pointer to Component or to
// another base must go through toObject_ first, as the address may differ.
template <class T>
class ClassDescription : public ClassInfo {
public:
    ClassDescription() {
        if constexpr (std::is_base_of_v<Component, T>) {
            toObject_ = [](Component& c) -> void* { return static_cast<T*>(&c); };
            // An abstract component, or one without a default constructor, can still be described
            // and inherited from; it just gets no factory.
            if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
                factory_ = [] { return std::unique_ptr<Component>(new T()); };
        }
    }

    // Base entries are appended where the call stands, so calling it first in Describe puts them
    // ahead of the class's own.
    template <class B>
    void Inherit() {
        static_assert(std::is_base_of_v<B, T>);
        const ClassInfo& base = ClassInfo::Of<B>();
        for (const auto& f : base.Fields())
            fields_.push_back(std::make_unique<InheritedField<T, B>>(Clone(*f)));
        for (const auto& op : base.Operations()) {
            engine::Operation adapted = op;
            // The object arrives as a T, but the base's function expects a B. If B lies 16 bytes
            // into T, the casts pass on the address plus 16; handing `o` over unchanged would make
            // the base work on the wrong memory.
            adapted.call = [inner = op.call](void* o, const Argument& a) {
                inner(static_cast<B*>(static_cast<T*>(o)), a);
            };
            operations_.push_back(std::move(adapted));
        }
        // Joined with "or", so that a second base without the demand does not clear it.
        uniqueNames_ = uniqueNames_ || base.UniqueObjectNames();
    }

    // B is deduced apart from T because a member declared in a base keeps the base in its pointer
    // type, even when written as &T::member.
    template <class V, class B>
    void Field(std::string name, V B::*member, Persist persist = Persist::Yes) {
        fields_.push_back(
            std::make_unique<MemberField<T, V>>(std::move(name), persist == Persist::Yes, member));
    }

    // The overloads choose the argument kind from the method's parameter, so the kind and the
    // std::get that unpacks it always agree. The caller must pass that kind, which Binding::Invoke
    // checks beforehand.
    template <class B>
    void Operation(std::string name, void (B::*method)()) {
        Add(std::move(name), ArgumentKind::None, [method](T& t, const Argument&) { (t.*method)(); });
    }
    template <class B>
    void Operation(std::string name, void (B::*method)(const std::string&)) {
        Add(std::move(name), ArgumentKind::Text,
            [method](T& t, const Argument& a) { (t.*method)(std::get<std::string>(a)); });
    }
    template <class B>
    void Operation(std::string name, void (B::*method)(std::string)) {
        Add(std::move(name), ArgumentKind::Text,
            [method](T& t, const Argument& a) { (t.*method)(std::get<std::string>(a)); });
    }
    template <class B>
    void Operation(std::string name, void (B::*method)(int)) {
        Add(std::move(name), ArgumentKind::Whole,
            [method](T& t, const Argument& a) { (t.*method)(std::get<int>(a)); });
    }
    template <class B>
    void Operation(std::string name, void (B::*method)(float)) {
        Add(std::move(name), ArgumentKind::Real,
            [method](T& t, const Argument& a) { (t.*method)(std::get<float>(a)); });
    }
    template <class B>
    void Operation(std::string name, void (B::*method)(bool)) {
        Add(std::move(name), ArgumentKind::Flag,
            [method](T& t, const Argument& a) { (t.*method)(std::get<bool>(a)); });
    }
    template <class B>
    void Operation(std::string name, void (B::*method)(SceneObject*)) {
        // A reference whose object is gone arrives as a null pointer, so the method has to accept
        // null.
        Add(std::move(name), ArgumentKind::Object,
            [method](T& t, const Argument& a) { (t.*method)(std::get<Ref<SceneObject>>(a).Get()); });
    }

    // Objects carrying this component need unique names in their scene.
    void RequireUniqueObjectNames() { uniqueNames_ = true; }

private:
    template <class F>
    void Add(std::string name, ArgumentKind kind, F f) {
        // Qualified because inside this class plain Operation names the member functions.
        operations_.push_back(engine::Operation{
            std::move(name), kind, [f](void* o, const Argument& a) { f(*static_cast<T*>(o), a); }});
    }

    // Base fields are shared by every derived description; wrap a non-owning view of each.
    static std::unique_ptr<FieldInfo> Clone(const FieldInfo& f);
};

// A non-owning view of a field that belongs to a base class's description (which lives forever).
class FieldView final : public FieldInfo {
public:
    explicit FieldView(const FieldInfo& f) : FieldInfo(f.Name(), f.Persisted()), f_(f) {}
    OrderedJson Write(const void* o) const override { return f_.Write(o); }
    bool Read(void* o, const Json& v, const ReadContext& c) const override { return f_.Read(o, v, c); }
    std::function<void()> Stage(void* o, const Json& v, const ReadContext& c) const override {
        return f_.Stage(o, v, c);
    }
    void Copy(const void* a, void* b, const CopyContext& c) const override { f_.Copy(a, b, c); }

private:
    const FieldInfo& f_;
};

// Defined down here because it needs FieldView, which is declared after the builder.
template <class T>
std::unique_ptr<FieldInfo> ClassDescription<T>::Clone(const FieldInfo& f) {
    return std::make_unique<FieldView>(f);
}

// The base constructor has set the cast and the factory by the time Describe runs.
template <class T>
struct DescribedClass final : ClassDescription<T> {
    DescribedClass() { T::Describe(*this); }
};

template <class T>
const ClassInfo& ClassInfo::Of() {
    // Built once, on the first call, and the same object is returned ever after, so views may keep
    // references into it. A Describe must not ask for its own class here: entering the
    // initialisation again is undefined.
    static DescribedClass<T> description;
    return description;
}

}  // namespace engine
