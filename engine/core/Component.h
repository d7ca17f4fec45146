#pragma once
// A script component: behaviour attached to a scene object. The frame loop calls the hooks below in a
// fixed order; each is empty here so a component overrides only what it needs.
//
//   OnCreate      once, when the object is made (scene load, copy, or AddComponent on a live object);
//                 an object that starts inactive gets it when first activated
//   OnEnable      right after OnCreate when active, and whenever it becomes active and enabled again
//   OnStart       once, just before the component's first frame
//   OnPhysicsStep every fixed step of 0.02 s, as many as the elapsed time needs
//   OnFrame       every frame
//   OnAfterFrame  every frame, after all OnFrame calls and due frame tasks
//   OnDisable     when it stops being active and enabled (also before destruction)
//   OnQuit        when the application quits
//   OnDestroyed   at the end of the frame in which it was destroyed
#include <string>

#include "engine/core/FrameTask.h"
#include "engine/core/Referable.h"

namespace engine {

class ClassInfo;
class Engine;
class SceneObject;
template <class T>
class ClassDescription;

class Component : public Referable {
public:
    Component() = default;
    ~Component() override;

    SceneObject& Owner() const { return *owner_; }
    Engine& GetEngine() const;
    const ClassInfo& Class() const { return *class_; }
    // "<object name> (<class name>)", the text diagnostics show for a component.
    std::string DisplayText() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an active object, not destroyed: the state in which hooks run.
    bool Running() const;

    // Runs the task at once up to its first wait; it then belongs to this component.
    void StartTask(FrameTask task);
    void StopAllTasks();

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnAfterFrame() {}
    virtual void OnDisable() {}
    virtual void OnQuit() {}
    virtual void OnDestroyed() {}

    static void Describe(ClassDescription<Component>&) {}

private:
    friend class SceneObject;
    friend class Engine;

    SceneObject* owner_ = nullptr;
    const ClassInfo* class_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyQueued_ = false;
};

}  // namespace engine
