#pragma once
// A non-owning reference to a scene object or a component. It reads as empty when it was never set
// or when its target has been destroyed. Reading through an empty reference is a programming error:
// it is reported and stops the program instead of touching freed memory.
#include <type_traits>

#include "engine/core/Referable.h"

namespace engine {

[[noreturn]] void FailEmptyReference(const char* typeName);

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) line_ = target->GetLifeline();
    }
    Ref(T& target) : line_(target.GetLifeline()) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return line_ && line_->target ? static_cast<T*>(line_->target) : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    bool Empty() const { return Get() == nullptr; }

    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }

    void Reset() { line_.reset(); }

    // Same target (or both empty) — identity, never equal contents.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    T& Checked() const {
        T* p = Get();
        if (!p) FailEmptyReference(typeid(T).name());
        return *p;
    }
    std::shared_ptr<Lifeline> line_;
};

}  // namespace engine
