// The shipped main scene, driven by taps: the help control opens its notice above everything, the
// notice beeps, and its close button takes it away.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "tests/screens/MainSceneFixture.h"
#include "windows/Message.h"

using namespace engine;

using MainSceneNoticeTest = MainSceneFixture;

TEST_F(MainSceneNoticeTest, HelpControlOpensARussianNoticeThatItsCloseButtonTakesAway) {
    backend.Tap({1220, 50});
    SceneObject* notice = engine.GetScene().Find("NoticeWindow");
    ASSERT_NE(notice, nullptr);
    const auto& window = *notice->GetComponent<Message>();
    EXPECT_EQ(window.nameText->Text(), "Пустошь");
    EXPECT_NE(window.descText->Text().find("Радиация"), std::string::npos);
    EXPECT_EQ(notice->GetComponent<Canvas>()->sortingOrder, 50);

    // The beep asked for as the notice opened plays from the next frame on.
    backend.Step();
    EXPECT_NE(engine.GetScene().Find("Sound")->FindChild("Sound: art_beep1"), nullptr);

    // The window is as tall as its text, so its close button sits wherever that leaves it.
    const Vec3 close = notice->FindChild("Panel")->FindChild("CloseButton")->WorldPosition();
    backend.Tap({close.x, close.y});
    EXPECT_EQ(engine.GetScene().Find("NoticeWindow"), nullptr);
}
