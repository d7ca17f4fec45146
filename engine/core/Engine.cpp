/*
 * Runs the game one Step at a time and owns the scene, the frame tasks, the preference store and
 * the adopted systems. A component enters live_ through CreateAndEnable, waits in pendingStart_
 * for its OnStart, and gets the per-frame hooks from then on. Hooks and tasks may create, stop and
 * destroy things while lists are being walked, so the loops use indices, destruction is queued,
 * and FinishDestruction runs the last hooks and frees the memory after drawing. A scene asked for
 * by name replaces the old one after that.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

#include "engine/core/ClassInfo.h"
#include "engine/core/EngineSystem.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/services/Log.h"
#include "engine/services/MainThreadQueue.h"

namespace engine {

namespace {
Engine* current = nullptr;
// Slack in seconds for comparing summed times, so that rounding does not push a due step or
// wake-up into the next frame.
constexpr double kTimeEpsilon = 1e-9;

// Pairs originals with their copies. Remap turns a reference into the copied tree into one to the
// copy and hands back any other pointer unchanged, so references to outside objects stay shared.
class TreeCopyMap final : public CopyContext {
public:
    Referable* Remap(const Referable* original) const override {
        auto it = map.find(original);
        return it != map.end() ? it->second : const_cast<Referable*>(original);
    }
    std::unordered_map<const Referable*, Referable*> map;
    std::vector<std::pair<const Component*, Component*>> components;
};
}  // namespace

Engine::Engine() : scene_(std::make_unique<Scene>(*this, "")) {
    if (current) Log::Write("Engine: a second engine replaces the first as the current one");
    current = this;
    scene_->running_ = true;
}

Engine::~Engine() {
    // Destruction hooks run in here and may still use the tasks, the store and Current(), so those
    // go only afterwards.
    TearDownScene();
    for (auto& t : tasks_)
        if (t.handle) t.handle.destroy();
    tasks_.clear();
    scene_.reset();
    prefs_.reset();
    // A newer engine may have taken the place; its pointer must stay.
    if (current == this) current = nullptr;
}

Engine& Engine::Current() {
    if (!current) {
        Log::Write("Programming error: no engine exists");
        std::abort();
    }
    return *current;
}

bool Engine::HasCurrent() {
    return current != nullptr;
}

void Engine::SetPrefs(std::unique_ptr<PreferenceStore> prefs) {
    prefs_ = std::move(prefs);
}

PreferenceStore& Engine::Prefs() {
    if (!prefs_) {
        // Tests and tools that never chose a store still get a working one, kept in memory.
        prefs_ = std::make_unique<PreferenceStore>(":memory:");
    }
    return *prefs_;
}

void Engine::AdoptSystem(std::unique_ptr<EngineSystem> system) {
    AddSystem(*system);
    ownedSystems_.push_back(std::move(system));
}

void Engine::DropSystem(EngineSystem& system) {
    // Unregistered before its owner lets go, so systems_ does not keep a pointer to a freed
    // system.
    RemoveSystem(system);
    std::erase_if(ownedSystems_, [&](const auto& owned) { return owned.get() == &system; });
}

void Engine::RemoveSystem(EngineSystem& system) {
    std::erase(systems_, &system);
}

// ---- the frame ---------------------------------------------------------------------------------

void Engine::Step(double dt) {
    if (quit_) return;
    ++frame_;
    // Cleared before any hook runs, so a request made in this frame counts for the next one only.
    nextFrameAsked_ = false;
    deltaTime_ = static_cast<float>(dt);
    time_ += dt;

    for (auto* s : systems_)
        s->OnFrameStart(*this);
    MainThreadQueue::Shared().Drain();
    for (auto* s : systems_)
        s->OnInput(*this);
    RunPendingStarts();

    // After a pause of 2 s the physics clock jumps to 0.25 s before now, which leaves 12 steps of
    // 0.02 s to run instead of 100.
    if (time_ - physicsTime_ > kMaxCatchUp) physicsTime_ = time_ - kMaxCatchUp;
    // The remainder carries over to the next frame: with frames of 0.05 s the first runs two steps
    // and the second three.
    while (physicsTime_ + kPhysicsStep <= time_ + kTimeEpsilon) {
        physicsTime_ += kPhysicsStep;
        // The count is taken first, so components that a hook creates are left out of this pass.
        // Indices stay valid when live_ grows and moves its storage.
        const std::size_t n = live_.size();
        for (std::size_t i = 0; i < n; ++i)
            if (Component* c = live_[i]; c && c->started_ && c->Running()) c->OnPhysicsStep();
    }

    {
        const std::size_t n = live_.size();
        for (std::size_t i = 0; i < n; ++i)
            if (Component* c = live_[i]; c && c->started_ && c->Running()) c->OnFrame();
    }

    // Due frame tasks, in the order they were started. Indices, because resuming may start more.
    {
        // Collected before any task is resumed, so a task that waits again, or one started by
        // another task, is not resumed a second time in this frame.
        std::vector<std::size_t> due;
        for (std::size_t i = 0; i < tasks_.size(); ++i) {
            const Task& t = tasks_[i];
            if (!t.owner || !t.handle || t.handle.done()) continue;
            const auto& p = t.handle.promise();
            if (frame_ >= p.wakeFrame && time_ + kTimeEpsilon >= p.wakeTime) due.push_back(i);
        }
        for (std::size_t i : due) {
            if (!tasks_[i].owner) continue;  // stopped by a task that ran before it
            tasks_[i].handle.resume();
            // Without an owner the entry counts as stopped, and its frame is freed in the next
            // sweep.
            if (tasks_[i].handle.done()) tasks_[i].owner = nullptr;
        }
    }

    {
        const std::size_t n = live_.size();
        for (std::size_t i = 0; i < n; ++i)
            if (Component* c = live_[i]; c && c->started_ && c->Running()) c->OnAfterFrame();
    }
    for (auto* s : systems_)
        s->OnAfterFrame(*this);
    for (auto* s : systems_)
        s->OnDraw(*this);

    FinishDestruction();
    // A first start's missing preference file is made in the second frame, once the first one is drawn:
    // until then it has nothing to read (a write makes it at once).
    if (prefs_ && frame_ > 1) prefs_->OpenNow();
    if (prefs_) prefs_->EndFrame();
    // Last, because it frees the running scene's objects, which everything above still uses.
    if (!pendingScene_.empty()) SwitchScene();
}

double Engine::NextWork() const {
    if (nextFrameAsked_ || !pendingStart_.empty() || !destroyQueue_.empty() || !pendingScene_.empty())
        return time_;
    // Physics steps do not count as work here, so movement made in OnPhysicsStep has to ask for
    // its next frame with AskNextFrame.
    double soonest = std::numeric_limits<double>::infinity();
    for (const Task& t : tasks_)
        if (t.owner && t.handle && !t.handle.done()) soonest = std::min(soonest, t.handle.promise().wakeTime);
    for (const Delayed& d : delayed_)
        soonest = std::min(soonest, d.due);
    return soonest;
}

void Engine::RunPendingStarts() {
    // Taken out first: what an OnStart enables lands in the emptied list and starts in the next
    // frame.
    auto pending = std::exchange(pendingStart_, {});
    for (Component* c : pending) {
        // A component switched off since it was queued is dropped; enabling it again queues it
        // anew. One switched off and on is listed twice, and started_ keeps its OnStart to a
        // single call.
        if (c->started_ || !c->Running()) continue;
        c->started_ = true;
        c->OnStart();
    }
}

void Engine::Quit() {
    if (quit_) return;
    RunQuitCalls();
    quit_ = true;
}

void Engine::RunQuitCalls() {
    const std::size_t n = live_.size();
    for (std::size_t i = 0; i < n; ++i)
        if (Component* c = live_[i]; c && c->Running()) c->OnQuit();
    // After the hooks, so that what they save is part of the write.
    if (prefs_) prefs_->WriteOut();
}

// ---- lifecycle ---------------------------------------------------------------------------------

void Engine::RegisterLive(Component& c) {
    live_.push_back(&c);
}

void Engine::BringToLife(SceneObject& object) {
    // Mark the whole tree first, so components created below see a live scene.
    std::vector<SceneObject*> stack{&object};
    std::vector<SceneObject*> order;
    // Children are pushed in reverse, so the order comes out parent first and siblings as listed.
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        o->live_ = true;
        order.push_back(o);
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it)
            stack.push_back(it->get());
    }
    // An earlier hook may have destroyed or deactivated an object further down the list, hence the
    // test just before each one.
    for (SceneObject* o : order)
        if (!o->IsCut() && o->activeInHierarchy_) CreateAndEnable(*o);
}

void Engine::CreateAndEnable(SceneObject& object) {
    // What a destruction hook adds to a dying object goes with it, without coming alive.
    for (const SceneObject* o = &object; o; o = o->parent_)
        if (o->destroyQueued_) return;
    // The size is read anew on each pass because OnCreate may add components to this object.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.IsCut() || !object.activeInHierarchy_) continue;
        if (!c.created_) {
            // Set before the call, so that a nested pass over the same object cannot create the
            // component twice.
            c.created_ = true;
            RegisterLive(c);
            c.OnCreate();
        }
        if (c.enabled_) EnableComponent(c);
    }
}

// Does nothing unless the component is created, running and not yet enabled, so callers need not
// check. enableCalled_ pairs the hooks: no second OnEnable comes before an OnDisable.
void Engine::EnableComponent(Component& c) {
    if (c.enableCalled_ || !c.created_ || !c.Running()) return;
    c.enableCalled_ = true;
    c.OnEnable();
    if (!c.started_) pendingStart_.push_back(&c);
}

void Engine::DisableComponent(Component& c) {
    if (!c.enableCalled_) return;
    c.enableCalled_ = false;
    // Disabling ends the tasks for good; enabling the component again does not bring them back.
    StopTasks(c);
    c.OnDisable();
}

// ---- frame tasks -------------------------------------------------------------------------------

void Engine::StartTask(Component& owner, FrameTask task) {
    // From here on the engine owns the coroutine frame: each path has to destroy it or store it in
    // tasks_.
    FrameTask::Handle h = task.Release();
    if (!h) return;
    if (!owner.Running()) {
        Log::Write("Engine: a task was not started because " + owner.DisplayText() + " is not active");
        h.destroy();
        return;
    }
    h.promise().engine = this;
    tasks_.push_back(Task{&owner, h});
    // An index rather than a reference, because the first run of the task may start others and
    // make tasks_ move.
    const std::size_t index = tasks_.size() - 1;
    h.resume();
    if (h.done()) tasks_[index].owner = nullptr;
}

void Engine::SweepStoppedTasks() {
    for (auto& t : tasks_)
        if (!t.owner && t.handle) {
            t.handle.destroy();
            t.handle = {};
        }
}

// A task may stop its own owner's tasks: it then runs on to its next wait or its end and is not
// resumed again.
void Engine::StopTasks(Component& owner) {
    // Frames are freed later, at a point where none of them is running.
    for (auto& t : tasks_)
        if (t.owner == &owner) t.owner = nullptr;
}

// ---- copies ------------------------------------------------------------------------------------

namespace {
// First half of a copy: builds the objects and components and records each pair, leaving the
// described fields to Copy. The tree is not live yet, so SetEnabled only stores its flag.
std::unique_ptr<SceneObject> CloneTree(Engine& engine, const SceneObject& src, TreeCopyMap& map) {
    auto copy = std::make_unique<SceneObject>(engine, src.Name());
    copy->SetTag(src.Tag());
    copy->localPosition = src.localPosition;
    copy->localScale = src.localScale;
    copy->size = src.size;
    copy->anchor = src.anchor;
    copy->upright = src.upright;
    copy->SetLayout(src.LayoutShift(), src.LayoutGrowth());
    if (!src.ActiveSelf()) copy->SetActive(false);
    map.map[&src] = copy.get();
    for (const auto& c : src.Components()) {
        // CopyComponent counts on this: it finds a component's copy by its position among those
        // not destroyed.
        if (c->IsCut()) continue;
        Component& added = copy->AddComponent(c->Class());
        added.SetEnabled(c->Enabled());
        map.map[c.get()] = &added;
        map.components.emplace_back(c.get(), &added);
    }
    for (const auto& child : src.Children()) {
        if (child->IsCut()) continue;
        copy->AttachChild(CloneTree(engine, *child, map));
    }
    return copy;
}
}  // namespace

SceneObject& Engine::Copy(const SceneObject& source, SceneObject* parent) {
    TreeCopyMap map;
    auto tree = CloneTree(*this, source, map);
    // Fields are copied only when the whole tree is paired, so a reference to an object that comes
    // later in the tree is also turned to its copy.
    for (auto [from, to] : map.components) {
        const ClassInfo& cls = from->Class();
        const void* src = cls.ObjectOf(*from);
        void* dst = cls.ObjectOf(*to);
        for (const auto& f : cls.Fields())
            f->Copy(src, dst, map);
    }
    // Attached last, so the creation and enable calls find the fields already filled.
    if (!parent) return scene_->AdoptRoot(std::move(tree));
    return parent->AttachChild(std::move(tree));
}

// ---- destruction -------------------------------------------------------------------------------

void Engine::Destroy(SceneObject& object, float delay) {
    if (delay > 0) {
        // The lifeline is stored beside the plain pointer so that FinishDestruction can see
        // whether the target went earlier by another way.
        delayed_.push_back(Delayed{&object, object.GetLifeline(), true, time_ + delay});
        return;
    }
    QueueDestroy(object);
}

void Engine::Destroy(Component& component, float delay) {
    if (delay > 0) {
        delayed_.push_back(Delayed{&component, component.GetLifeline(), false, time_ + delay});
        return;
    }
    QueueDestroy(component);
}

void Engine::QueueDestroy(Component& c) {
    if (c.destroyQueued_) return;
    c.destroyQueued_ = true;
    // Running() is false from here on, so the frame hooks stop at once, while the memory stays
    // until FinishDestruction.
    c.CutLifeline();
    destroyQueue_.push_back(&c);
}

void Engine::QueueDestroy(SceneObject& object) {
    // Also true for a child whose ancestor is already queued. The other way round, a child queued
    // before its parent stays in the queue beside it, and FinishDestruction sorts that out.
    if (object.destroyQueued_) return;
    // The whole subtree reads as destroyed from now on.
    std::vector<SceneObject*> stack{&object};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        o->destroyQueued_ = true;
        o->CutLifeline();
        for (auto& c : o->components_) {
            c->destroyQueued_ = true;
            c->CutLifeline();
        }
        for (auto& child : o->children_)
            stack.push_back(child.get());
    }
    destroyQueue_.push_back(&object);
}

namespace {
// Lists the components of the whole subtree, parents before children, including those already
// marked destroyed, since they too need their last hooks and clean-up.
void CollectComponents(SceneObject& o, std::vector<Component*>& out) {
    for (auto& c : o.Components())
        out.push_back(c.get());
    for (auto& child : o.Children())
        CollectComponents(*child, out);
}
}  // namespace

void Engine::FinishDestruction() {
    for (std::size_t i = 0; i < delayed_.size();) {
        Delayed& d = delayed_[i];
        // The target was destroyed before its time came, so the pointer may be dangling and must
        // not be used.
        if (!d.line->target) {
            delayed_.erase(delayed_.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (time_ + kTimeEpsilon >= d.due) {
            // Copied out first, because after the erase d no longer refers to this entry.
            Referable* target = d.target;
            const bool isObject = d.isObject;
            delayed_.erase(delayed_.begin() + static_cast<std::ptrdiff_t>(i));
            if (isObject)
                QueueDestroy(*static_cast<SceneObject*>(target));
            else
                QueueDestroy(*static_cast<Component*>(target));
        } else {
            ++i;
        }
    }

    bool freedAny = false;
    // Each round empties the queue before running hooks, so what they destroy is handled in a
    // further round of the same frame.
    while (!destroyQueue_.empty()) {
        auto batch = std::exchange(destroyQueue_, {});
        // Hooks first, for everything in the batch; hooks may destroy more (next round).
        for (Referable* r : batch) {
            std::vector<Component*> comps;
            if (auto* o = dynamic_cast<SceneObject*>(r))
                CollectComponents(*o, comps);
            else
                comps.push_back(static_cast<Component*>(r));
            for (Component* c : comps) {
                // Each flag is cleared before its hook. A component reached twice, by itself and
                // through its object, thus gets OnDisable and OnDestroyed once, and one that was
                // never created gets neither.
                if (c->enableCalled_) {
                    c->enableCalled_ = false;
                    c->OnDisable();
                }
                StopTasks(*c);
                if (c->created_) {
                    c->created_ = false;
                    c->OnDestroyed();
                }
            }
        }
        // Then free, skipping what goes with an ancestor that is freed too.
        std::vector<Referable*> roots;
        for (Referable* r : batch) {
            SceneObject* up = nullptr;
            if (auto* o = dynamic_cast<SceneObject*>(r))
                up = o->parent_;
            else
                up = static_cast<Component*>(r)->owner_;
            // With a child and its parent both in the batch only the parent is freed, since that
            // frees the child too. An ancestor that a hook queued for the next round does not
            // cover: the child goes now, the ancestor later.
            bool covered = false;
            for (SceneObject* a = up; a; a = a->parent_)
                if (a->destroyQueued_ && std::find(batch.begin(), batch.end(), a) != batch.end())
                    covered = true;
            if (!covered) roots.push_back(r);
        }
        // Task frames may point into their components; free them before the components go.
        SweepStoppedTasks();
        for (Referable* r : roots) {
            if (auto* o = dynamic_cast<SceneObject*>(r))
                Free(*o);
            else
                Free(*static_cast<Component*>(r));
        }
        freedAny = true;
    }

    SweepStoppedTasks();
    // Entries are removed only here, not when a task stops, because Step and StartTask hold
    // indices into tasks_ while tasks run.
    std::erase_if(tasks_, [](const Task& t) { return !t.handle; });
    // Free leaves null slots so that positions in live_ do not shift; they are closed up once,
    // keeping creation order.
    if (freedAny) std::erase(live_, nullptr);
}

void Engine::Free(Component& component) {
    StopTasks(component);
    SweepStoppedTasks();
    std::replace(live_.begin(), live_.end(), &component, static_cast<Component*>(nullptr));
    std::erase(pendingStart_, &component);
    // The owner's list holds the component, so erasing its entry deletes it; the reference is dead
    // afterwards.
    auto& list = component.owner_->components_;
    std::erase_if(list, [&](const auto& p) { return p.get() == &component; });
}

void Engine::Free(SceneObject& object) {
    std::vector<Component*> comps;
    CollectComponents(object, comps);
    // Every component below must leave the engine's lists first, because removing the object
    // deletes its whole subtree.
    for (Component* c : comps) {
        StopTasks(*c);
        std::replace(live_.begin(), live_.end(), c, static_cast<Component*>(nullptr));
        std::erase(pendingStart_, c);
    }
    SweepStoppedTasks();
    if (object.parent_) {
        auto& list = object.parent_->children_;
        std::erase_if(list, [&](const auto& p) { return p.get() == &object; });
    } else {
        scene_->Release(object);
    }
}

// ---- scenes ------------------------------------------------------------------------------------

void Engine::TearDownScene() {
    if (!scene_) return;
    // Destruction hooks may make new objects; those go too, so nothing live outlives its scene.
    constexpr int kRounds = 8;
    for (int round = 0; round < kRounds && !scene_->roots_.empty(); ++round) {
        for (auto& r : scene_->roots_)
            QueueDestroy(*r);
        FinishDestruction();
    }
    if (!scene_->roots_.empty()) {
        Log::Write("Engine: destruction hooks keep making objects; the rest goes without its hooks");
        while (!scene_->roots_.empty())
            Free(*scene_->roots_.back());
        std::erase(live_, nullptr);
    }
    pendingStart_.clear();
}

Scene& Engine::NewScene(std::string name) {
    RunScene(std::make_unique<Scene>(*this, std::move(name)));
    return *scene_;
}

void Engine::RunScene(std::unique_ptr<Scene> scene) {
    // The old scene is emptied while it is still scene_, so its destruction hooks do not meet the
    // new one.
    TearDownScene();
    scene_ = std::move(scene);
    scene_->running_ = true;
    // The size is read on each pass because hooks may add roots while the scene comes alive.
    for (std::size_t i = 0; i < scene_->roots_.size(); ++i) {
        SceneObject& r = *scene_->roots_[i];
        // Comes first because BringToLife reads the active state to choose which objects to
        // create.
        r.ResetActiveInHierarchy(true);
        BringToLife(r);
    }
}

void Engine::SwitchScene() {
    // Cleared before loading, so a failed load is not tried again every frame, and a LoadScene
    // call from the new scene's hooks is kept for the end of the next frame.
    const std::string name = std::exchange(pendingScene_, {});
    if (!sceneSource_) {
        Log::Write("Engine: no scene source, scene '" + name + "' not loaded");
        return;
    }
    // Built while the old scene still stands, so that a failure leaves the game where it was.
    auto next = sceneSource_(*this, name);
    if (!next) {
        Log::Write("Engine: scene '" + name + "' could not be loaded; the current scene stays");
        return;
    }
    RunScene(std::move(next));
}

void Engine::ForEachLiveObject(const std::function<void(SceneObject&)>& visit) const {
    std::vector<SceneObject*> stack;
    for (auto it = scene_->roots_.rbegin(); it != scene_->roots_.rend(); ++it)
        stack.push_back(it->get());
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        // Destroying an object marks its whole subtree, so the children can be skipped with it.
        if (o->IsCut()) continue;
        visit(*o);
        // Read after the visit, so children that the visitor adds to this object are visited too.
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it)
            stack.push_back(it->get());
    }
}

}  // namespace engine
