#pragma once
// The frame loop and the owner of the running scene. One frame, in this order:
//   systems' frame start (the clips asked for in the last frame) -> input -> start calls
//   -> fixed physics steps -> every-frame calls -> due frame tasks -> after-frame calls -> systems'
//   after-frame work
//   -> drawing -> destruction of what was destroyed this frame -> preference store commit
//   -> a pending scene switch.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FrameTask.h"
#include "engine/core/PointerInput.h"
#include "engine/core/Scene.h"

namespace engine {

class EngineSystem;
class PreferenceStore;

class Engine {
public:
    static constexpr double kPhysicsStep = 0.02;
    // Longest stretch of time one frame catches up on; a longer pause is skipped, not replayed.
    static constexpr double kMaxCatchUp = 0.25;

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of this process; there is one at a time.
    static Engine& Current();
    static bool HasCurrent();

    // Time of the current frame, in seconds since the engine started.
    double Time() const { return time_; }
    float DeltaTime() const { return deltaTime_; }
    std::int64_t FrameCount() const { return frame_; }

    // Runs one frame that is `dt` seconds after the previous one.
    void Step(double dt);

    // Something still moves (a fade, an animation): a front end that rests on a still screen runs the next
    // frame on time instead. Asked again in every frame that needs the one after it.
    void AskNextFrame() { nextFrameAsked_ = true; }
    // The engine time at which a frame next has work of its own, input aside: now when the next frame was
    // asked for, a task waits for it, or starts, destruction or a scene switch are pending; else the
    // soonest timed wait of a task or a delayed destruction; infinity when nothing waits.
    double NextWork() const;

    Scene& GetScene() { return *scene_; }
    // Replaces the running scene at once (tests, start-up).
    Scene& NewScene(std::string name);
    // Starts a scene that was built and checked elsewhere: its objects come alive now.
    void RunScene(std::unique_ptr<Scene> scene);
    // Where LoadScene gets scenes by name; returns null (after logging why) when it cannot.
    using SceneSource = std::function<std::unique_ptr<Scene>(Engine&, const std::string&)>;
    void SetSceneSource(SceneSource source) { sceneSource_ = std::move(source); }
    // Replaces the running scene at the end of this frame.
    void LoadScene(std::string name) { pendingScene_ = std::move(name); }

    // A copy of `source` (children included) with new components whose described fields equal the
    // source's; references inside the copied tree point at the copies. Lives under `parent`, or at the
    // top of the running scene. Creation and enable calls run at once.
    SceneObject& Copy(const SceneObject& source, SceneObject* parent = nullptr);
    template <class T>
    T& CopyComponent(const T& component);

    // Destruction takes effect at the end of the frame, or `delay` seconds later; references to the
    // destroyed things read as empty from the moment it takes effect (at once when delay is 0).
    void Destroy(SceneObject& object, float delay = 0);
    void Destroy(Component& component, float delay = 0);

    SceneObject* FindWithTag(std::string_view tag) const { return scene_->FindWithTag(tag); }

    // Runs the quit calls and commits the store; Running() is false afterwards.
    void Quit();
    // The same calls and commit, but the game goes on: a phone app sent to the background may be ended
    // there without another word, so it saves on the way out of sight.
    void RunQuitCalls();
    bool Running() const { return !quit_; }

    PointerInput& Pointer() { return pointer_; }
    // The game's screen in screen units: 720 high and wider than 1280 on wider displays, 1280 wide and
    // taller on narrower ones (see Letterbox). The front end sets it from the display.
    Vec2 ScreenSize() const { return screenSize_; }
    void SetScreenSize(Vec2 size) { screenSize_ = size; }

    void SetPrefs(std::unique_ptr<PreferenceStore> prefs);
    PreferenceStore& Prefs();

    void AddSystem(EngineSystem& system) { systems_.push_back(&system); }
    void RemoveSystem(EngineSystem& system);
    // A system the engine keeps until it goes (or until it is dropped), registered like AddSystem.
    void AdoptSystem(std::unique_ptr<EngineSystem> system);
    void DropSystem(EngineSystem& system);
    // The first registered system of type S, or null.
    template <class S>
    S* FindSystem() const {
        for (auto* s : systems_)
            if (auto* found = dynamic_cast<S*>(s)) return found;
        return nullptr;
    }

    // Visits every live scene object, parents before children.
    void ForEachLiveObject(const std::function<void(SceneObject&)>& visit) const;

private:
    friend class Component;
    friend class SceneObject;
    friend class Scene;
    friend struct WaitSeconds;
    friend struct NextFrame;

    struct Task {
        Component* owner;
        FrameTask::Handle handle;
    };
    struct Delayed {
        Referable* target;
        std::shared_ptr<Lifeline> line;
        bool isObject;
        double due;
    };

    void BringToLife(SceneObject& object);
    void CreateAndEnable(SceneObject& object);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void RegisterLive(Component& c);
    void StartTask(Component& owner, FrameTask task);
    void StopTasks(Component& owner);
    // Frees the frames of stopped tasks; only where no task is running.
    void SweepStoppedTasks();
    void QueueDestroy(SceneObject& object);
    void QueueDestroy(Component& component);
    void FinishDestruction();
    void Free(Component& component);
    void Free(SceneObject& object);
    void RunPendingStarts();
    void SwitchScene();
    void TearDownScene();

    double time_ = 0;
    double physicsTime_ = 0;
    float deltaTime_ = 0;
    std::int64_t frame_ = 0;
    bool quit_ = false;
    bool nextFrameAsked_ = false;

    std::unique_ptr<Scene> scene_;
    SceneSource sceneSource_;
    std::string pendingScene_;

    std::vector<Component*> live_;  // created components in creation order; null once freed
    std::vector<Component*> pendingStart_;
    std::vector<Task> tasks_;
    std::vector<Referable*> destroyQueue_;
    std::vector<Delayed> delayed_;

    PointerInput pointer_;
    Vec2 screenSize_{PointerInput::kScreenWidth, PointerInput::kScreenHeight};
    std::unique_ptr<PreferenceStore> prefs_;
    std::vector<std::unique_ptr<EngineSystem>> ownedSystems_;
    std::vector<EngineSystem*> systems_;
};

template <class T>
T& Engine::CopyComponent(const T& component) {
    if (component.IsCut()) FailEmptyReference(typeid(T).name());
    SceneObject& copy = Copy(component.Owner());
    // The copy carries the source's components that are not destroyed, in the same order.
    std::size_t index = 0;
    for (const auto& c : component.Owner().Components()) {
        if (c.get() == &component) break;
        if (!c->IsCut()) ++index;
    }
    return static_cast<T&>(*copy.Components()[index]);
}

}  // namespace engine
