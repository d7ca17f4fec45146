/*
 * Turns queued pointer events into calls on the handlers of one scene object. OnInput lays out the
 * canvases, feeds each event to Press, Drag or Release, and then lets WatchHold look for a long
 * press. Press chooses the receiver and resets the press state; the later steps use that stored
 * receiver, whatever lies under the pointer by then. Handlers may destroy objects, so they are
 * held as references and resolved again before each call.
 */
#include "engine/ui/UiSystem.h"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasLayout.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Rect.h"

namespace engine {

namespace {
PointerHandler* HandlerOf(Component& c) {
    return c.Running() ? dynamic_cast<PointerHandler*>(&c) : nullptr;
}

bool HasHandler(const SceneObject& o) {
    for (const auto& c : o.Components())
        if (HandlerOf(*c)) return true;
    return false;
}

bool IsTarget(const SceneObject& o) {
    if (o.size.x == 0 || o.size.y == 0) return false;
    for (const auto& c : o.Components()) {
        if (HandlerOf(*c)) return true;
        if (auto* image = dynamic_cast<Image*>(c.get());
            image && image->Running() && image->visible && image->pointerTarget)
            return true;
    }
    return false;
}

// References, because each call may destroy the object or a later handler.
std::vector<Ref<Component>> HandlersOn(const SceneObject& o) {
    std::vector<Ref<Component>> out;
    for (const auto& c : o.Components())
        if (HandlerOf(*c)) out.emplace_back(c.get());
    return out;
}

// Each handler is looked up just before its call, so one that an earlier call destroyed or stopped
// is skipped.
template <class F>
void Send(const std::vector<Ref<Component>>& handlers, F call) {
    for (const auto& h : handlers)
        if (Component* c = h.Get())
            if (PointerHandler* p = HandlerOf(*c)) call(*p);
}

float Distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}
}  // namespace

UiSystem::UiSystem(Engine& engine) : engine_(engine) {
    engine_.AddSystem(*this);
}

UiSystem::~UiSystem() {
    engine_.RemoveSystem(*this);
}

void UiSystem::OnAfterFrame(Engine& engine) {
    CanvasLayout::Apply(engine);
}

void UiSystem::OnInput(Engine& engine) {
    CanvasLayout::Apply(engine);
    for (const PointerEvent& e : engine.Pointer().TakeEvents()) {
        switch (e.kind) {
            case PointerEvent::Kind::Down:
                Press(e.position);
                break;
            case PointerEvent::Kind::Move:
                Drag(e.position);
                break;
            case PointerEvent::Kind::Up:
                Release(e.position);
                break;
        }
    }
    WatchHold();
}

SceneObject* UiSystem::TopmostAt(Vec2 screen) const {
    const auto order = DrawOrder::Collect(engine_);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if (!it->canvas || !IsTarget(*it->object)) continue;
        if (Rect::OfObject(*it->object).Contains(it->canvas->ScreenToCanvas(screen))) return it->object;
    }
    return nullptr;
}

// Climbs only from the topmost target. If neither it nor an ancestor has a handler, the result is
// null and nothing drawn beneath it gets the press.
SceneObject* UiSystem::ReceiverAt(Vec2 screen) const {
    for (SceneObject* o = TopmostAt(screen); o; o = o->Parent())
        if (HasHandler(*o)) return o;
    return nullptr;
}

void UiSystem::Press(Vec2 at) {
    // A press while one is held (a lost release) ends the old one first, without a tap.
    if (pressed_) {
        // Release reads this flag, so the old receiver still gets OnPointerUp but no tap.
        strayed_ = true;
        Release(at);
    }
    SceneObject* receiver = ReceiverAt(at);
    pressed_ = Ref<SceneObject>(receiver);
    pressAt_ = at;
    strayed_ = false;
    pressTime_ = engine_.Time();
    pressFrame_ = engine_.FrameCount();
    moved_ = heldLong_ = longTaken_ = false;
    if (receiver) Send(HandlersOn(*receiver), [at](PointerHandler& h) { h.OnPointerDown(at); });
}

void UiSystem::Drag(Vec2 at) {
    SceneObject* held = pressed_.Get();
    if (!held) return;
    // Both flags stay set once raised, even if the pointer comes back. A pointer that wanders 12
    // units is past kHoldSlop (10) and gets no long press, but within kTapSlop (24) it can still
    // tap.
    strayed_ = strayed_ || Distance(at, pressAt_) > kTapSlop;
    moved_ = moved_ || Distance(at, pressAt_) > kHoldSlop;
    Send(HandlersOn(*held), [at](PointerHandler& h) { h.OnPointerDrag(at); });
}

void UiSystem::Release(Vec2 at) {
    // Cleared before any handler runs, so Pressed() is already null during OnPointerUp.
    SceneObject* held = std::exchange(pressed_, {}).Get();
    if (!held) return;
    const bool stayed = !strayed_ && !longTaken_ && Distance(at, pressAt_) <= kTapSlop;
    // The release handlers may destroy the object, so from here on it is reached through this
    // reference and not through held.
    const Ref<SceneObject> heldRef(held);
    const auto handlers = HandlersOn(*held);
    Send(handlers, [at](PointerHandler& h) { h.OnPointerUp(at); });
    // Judged after the release handlers, which give a control that shrank under the finger its size back:
    // a press near its edge is still a tap on it.
    if (stayed && heldRef && ReceiverAt(at) == heldRef.Get())
        Send(handlers, [](PointerHandler& h) { h.OnPointerTap(); });
}

void UiSystem::WatchHold() {
    SceneObject* held = pressed_.Get();
    if (!held || moved_ || heldLong_) return;
    // The small addition lets a sum of frame times that falls just short of the limit count as
    // reaching it. Both limits must be met: at 10 frames a second the time is up after 5 frames,
    // but the long press waits for the tenth, about a second in.
    if (engine_.Time() - pressTime_ + 1e-9 < kLongPress ||
        engine_.FrameCount() - pressFrame_ < kLongPressFrames) {
        // A screen at rest would otherwise sleep through the moment.
        engine_.AskNextFrame();
        return;
    }
    heldLong_ = true;
    // The call stands left of the "or", so every handler hears of the long press even after one
    // has taken it.
    Send(HandlersOn(*held), [this](PointerHandler& h) { longTaken_ = h.OnPointerLongPress() || longTaken_; });
}

}  // namespace engine
