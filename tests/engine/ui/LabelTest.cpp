/*
 * Checks that a label's revision number moves with each change to its text or look and stays put
 * otherwise.
 */
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"

using namespace engine;

TEST(LabelTest, RevisionChangesOnlyWhenWhatIsLaidOutChanges) {
    Engine engine;
    SceneObject& o = engine.GetScene().CreateObject("labels");
    Label& a = o.AddComponent<Label>();
    Label& b = o.AddComponent<Label>();
    EXPECT_NE(a.Revision(), b.Revision()) << "revisions are unique across labels";

    a.SetText("100");
    auto r = a.Revision();
    a.SetText("100");
    a.SetVisible(false);
    EXPECT_EQ(a.Revision(), r) << "same text again, or visibility, needs no new layout";
    // The unary plus turns each lambda into a plain function pointer, giving the braced list one
    // element type.
    for (auto change :
         {+[](Label& l) { l.SetText("<color=red>0</color>"); }, +[](Label& l) { l.SetFontSize(30); },
          +[](Label& l) {
              l.SetColor({1, 0, 0, 1});
          },
          +[](Label& l) { l.SetAlignment(Label::Alignment::TopLeft); },
          +[](Label& l) { l.SetWrap(false); }}) {
        change(a);
        EXPECT_NE(a.Revision(), r);
        // Taken anew, so each setter is compared with the state just before it.
        r = a.Revision();
    }
}
