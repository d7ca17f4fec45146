#pragma once
// The run-time listeners of a control (added by game code, never saved or copied), and the safe way to
// tell them and the scene's bindings. Calls may destroy the control itself, its window or what they act
// on; everything that runs is copied first, so nothing of the control is touched once a call began.
#include <functional>
#include <vector>

#include "engine/reflect/Binding.h"

namespace engine {

template <class... Args>
class ListenerList {
public:
    using Listener = std::function<void(Args...)>;

    void Add(Listener listener) {
        if (listener) listeners_.push_back(std::move(listener));
    }
    void Clear() { listeners_.clear(); }
    std::size_t Count() const { return listeners_.size(); }

    // The scene's bindings (with `value` for those that take the control's value), then the listeners.
    template <class B>
    void Notify(const std::vector<B>& bindings, const Argument& value, Args... args) const {
        const std::vector<Listener> listeners = listeners_;
        InvokeAll(bindings, value);
        for (const auto& l : listeners)
            l(args...);
    }

    template <class B>
    static void InvokeAll(std::vector<B> bindings, const Argument& value) {
        for (const auto& b : bindings)
            b.Invoke(value);
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace engine
