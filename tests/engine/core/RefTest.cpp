/*
 * Checks that references to objects and components read empty once their target is destroyed, and
 * that copying an object keeps them meaningful. Destruction empties a reference before the target
 * is removed at the end of the frame. When a tree is copied, references within it move to the
 * copies, while those pointing out of it keep their target.
 */
#include <gtest/gtest.h>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/platform/headless/HeadlessBackend.h"

using namespace engine;

namespace {
class Holder : public Component {
public:
    Ref<Component> other;
    Ref<SceneObject> object;
    static void Describe(ClassDescription<Holder>& d) {
        d.Field("other", &Holder::other);
        d.Field("object", &Holder::object);
    }
};
const ClassRegistrar<Holder> registrar("RefHolder");
}  // namespace

TEST(RefTest, ReferencesReadEmptyOnceTheirTargetIsDestroyed) {
    Engine engine;
    HeadlessBackend backend(engine);
    SceneObject& a = engine.GetScene().CreateObject("a");
    SceneObject& child = a.CreateChild("child");
    Holder& onChild = child.AddComponent<Holder>();
    Ref<Holder> toComponent(onChild);
    Ref<SceneObject> toChild(child);
    Ref<SceneObject> toParent(a);
    // Shows that all three were set, so the empty readings below can come only from the
    // destruction.
    EXPECT_TRUE(toComponent && toChild && toParent);

    engine.Destroy(a);  // the whole tree goes
    EXPECT_FALSE(toComponent);
    EXPECT_FALSE(toChild);
    backend.Step();
    EXPECT_FALSE(toParent);
    EXPECT_EQ(toParent.Get(), nullptr);
}

TEST(RefTest, DestroyingAComponentAloneKeepsItsObject) {
    Engine engine;
    SceneObject& a = engine.GetScene().CreateObject("a");
    Holder& h = a.AddComponent<Holder>();
    Ref<Holder> ref(h);
    engine.Destroy(h);
    EXPECT_FALSE(ref) << "empty at once, before the frame ends";
    engine.Step(1.0 / 60);
    EXPECT_FALSE(ref);
    EXPECT_EQ(a.GetComponent<Holder>(), nullptr);
    // The object itself must survive at the same address; only its component is gone.
    EXPECT_EQ(engine.GetScene().Find("a"), &a);
}

TEST(RefTest, ReadingThroughAnEmptyReferenceStopsTheProgram) {
    Ref<Holder> empty;
    // A death test runs the statement in a child process, which must end with an error and print
    // text matching the pattern.
    EXPECT_DEATH((void)empty->other, "empty reference");
}

TEST(RefTest, CopyPointsInternalReferencesAtTheCopies) {
    Engine engine;
    SceneObject& tmpl = engine.GetScene().CreateTemplate("window");
    SceneObject& label = tmpl.CreateChild("label");
    SceneObject& outside = engine.GetScene().CreateObject("outside");
    Holder& h = tmpl.AddComponent<Holder>();
    // One reference stays inside the template's tree and the other leaves it, so a single copy
    // shows both rules.
    h.object = Ref<SceneObject>(label);
    h.other = Ref<Component>(outside.AddComponent<Holder>());

    SceneObject& copy = engine.Copy(tmpl);
    Holder* copied = copy.GetComponent<Holder>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->object.Get(), copy.FindChild("label"));
    EXPECT_NE(copied->object.Get(), &label);
    EXPECT_EQ(copied->other.Get(), outside.GetComponent<Holder>()) << "outside references stay";
}
