/*
 * Plays the tutorial's lessons and the overlay that presents them. TutorialTest drives the real
 * game and judges a lesson mostly by its spoken text; TutorialOverlay puts just an overlay and a
 * button in a scene, to follow the hole frame by frame. Reading the speech also moves the game on
 * by 0.6 seconds, so the order of the calls matters.
 */
#include "core/GameManager.h"
#include "core/MoneyHandler.h"
#include "economy/businesses/BusinessesManager.h"
#include "support/GameTest.h"
#include "ui/popups/PopUpManager.h"
#include "ui/tutorial/Overlay.h"
#include "ui/tutorial/TutorialsManager.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TutorialTest : public GameTest {
protected:
    void SetUp() override { Play("include tutorial/arrive.inc"); }

    static TutorialsManager& lessons() { return TutorialsManager::Instance(); }
    Overlay& overlay() { return dynamic_cast<Overlay&>(Shown("Tutorial/Overlay")); }
    void goOn() { Play("tap Tutorial/Overlay/Background\nwait 0.1"); }

    /// What he says once the overlay has had time to go.
    std::string speech() {
        Wait(0.6);
        return IsShown("Tutorial/Overlay") ? TextOf("Tutorial/Overlay/Text") : "";
    }

    void beginOutlawsLesson() {
        // The first two lessons count as done, and the cash lets the lesson about the outlaws
        // begin.
        lessons().SetTutorialsCompleted({0, 1});
        MoneyHandler::Instance().SetCash(700);
        // A failed ASSERT leaves only this helper; the test that called it runs on.
        ASSERT_THAT(speech(), HasSubstr("Finger"));
    }
};

TEST_F(TutorialTest, OnlyTheTargetOfAStepThatAsksForItCanBeTapped) {
    // This first step asks for no tap on the row, so the overlay covers it. The next step does ask
    // for it, yet other buttons stay covered.
    EXPECT_THROW(Tap("Businesses/Rows/0/Open/Tap"), script::Failure);
    goOn();
    EXPECT_THROW(Tap("Outlaws/Open"), script::Failure);
    Tap("Tutorial/Overlay/ClickTarget");
    // Two readings are joined, so the words count whether they are there after the first wait or
    // only after the second.
    EXPECT_THAT(speech() + speech(), HasSubstr("honest money"));
}

TEST_F(TutorialTest, TheHoleShrinksOntoItsTargetBeforeTheArrowShows) {
    goOn();
    const engine::Rect target = Shown("Businesses/Rows/0/Open/Tap").Bounds();
    // Only about 0.1 seconds have passed, so the hole is still close to its largest, 1.1 times
    // 1.25 or 1.375 times the target.
    EXPECT_GT(overlay().Hole().width, target.width * 1.3f);
    EXPECT_FALSE(IsShown("Tutorial/Overlay/Arrow"));
    Wait(1.1);
    // The last frame shows the pulse as it stood a frame before its end.
    EXPECT_NEAR(overlay().Hole().width, target.width * 1.1f, target.width * 0.01f);
    EXPECT_EQ(overlay().Hole().Centre(), target.Centre());
    EXPECT_TRUE(IsShown("Tutorial/Overlay/Arrow"));
}

class TutorialOverlay : public GameTest {
protected:
    void SetUp() override {
        LaunchScene([this](engine::Node& scene) {
            target = &scene.Add<engine::Button>("Target");
            overlay = &scene.Add<Overlay>("Overlay");
        });
        Wait(0.1);
    }

    engine::Node* target = nullptr;
    Overlay* overlay = nullptr;
};

TEST_F(TutorialOverlay, TheHoleOpensLargeInTheFirstFrameAndShrinksAFrameBehindThePulse) {
    const float size = target->Bounds().width * 1.1f;
    const float largest = size * 1.25f;
    overlay->Activate({.target = target, .arrowDirection = Overlay::ArrowDirection::UP});
    // Until the first frame runs, the hole has its final size; the pulse then opens it to the
    // largest.
    EXPECT_FLOAT_EQ(overlay->Hole().width, size);

    // The pulse as a one-second count in single precision, which ten steps of 0.1 take past 1.
    constexpr float FRAME = 0.1f;
    int frames = 0;
    for (float t = 0; t <= 1; t += FRAME) {
        EXPECT_FALSE(IsShown("Overlay/Arrow")) << "before frame " << frames + 1;
        Skip(FRAME);
        ++frames;
        // Here t is still the value from before the step, which is the lag of one frame. For a
        // target 100 wide the hole measures 137.5 after frame 1, 134.75 after frame 2 and about
        // 112.75 after frame 10.
        EXPECT_FLOAT_EQ(overlay->Hole().width, largest + (size - largest) * t) << "after frame " << frames;
    }
    EXPECT_EQ(frames, 10);
    EXPECT_TRUE(IsShown("Overlay/Arrow"));
    const float last = overlay->Hole().width;
    Skip(FRAME);
    // The hole does not jump to its exact size at the end but rests at the last width it had.
    EXPECT_EQ(overlay->Hole().width, last) << "the pulse is over";
    EXPECT_EQ(overlay->Hole().Centre(), target->Bounds().Centre());
}

TEST_F(TutorialTest, AStepGivesWayToAPopUpAndTapsMeanwhileDoNotCount) {
    PopUpManager::Instance().ShowPopUp("News");
    Wait(0.1);
    // If this tap counted, the lesson would have moved past Howdy by the time the box is gone.
    Tap("Tutorial/Overlay/Background");
    EXPECT_EQ(speech(), "");
    Tap("PopUps/PopUp/No");
    EXPECT_THAT(speech(), HasSubstr("Howdy"));
}

TEST_F(TutorialTest, AStepWaitsWhileItsTargetIsClosedOrOff) {
    beginOutlawsLesson();
    Tap("Outlaws/Open");
    EXPECT_THAT(speech(), HasSubstr("Hire"));

    // Without cash the target is switched off, so the step withdraws, and it returns with the
    // money.
    MoneyHandler::Instance().SetCash(0);
    EXPECT_EQ(speech(), "");
    MoneyHandler::Instance().SetCash(700);
    EXPECT_THAT(speech(), HasSubstr("Hire"));

    // Closes the window that holds the target, which must have the same effect as switching it
    // off.
    PressKey(engine::Key::Back);
    EXPECT_EQ(speech(), "");
    Tap("Outlaws/Open");
    EXPECT_THAT(speech(), HasSubstr("Hire"));
}

TEST_F(TutorialTest, WhatThePlayerHasDoneUnaskedIsNotAskedFor) {
    lessons().SetTutorialsCompleted({0});
    // The second business is open already, so the lesson skips the request for it and goes on to
    // its next words.
    BusinessesManager::Instance().SetBusinessesLevels({1, 1, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_THAT(speech(), HasSubstr("Bigger trades"));
    goOn();
    EXPECT_THAT(GameManager::Instance().progressData.TutorialsCompleted, ElementsAre(0, 1));
    // The overlay is still up, with no step behind it.
    goOn();
    EXPECT_EQ(speech(), "");
}

TEST_F(TutorialTest, AResetStartsTheLessonOverButNotItsTaps) {
    goOn();
    lessons().Stop();
    // The opening words have been tapped away before, so the lesson resumes with the step after
    // them.
    EXPECT_THAT(speech(), HasSubstr("Tap it"));

    beginOutlawsLesson();
    Tap("Outlaws/Open");
    Wait(0.1);
    lessons().Stop();
    WindowHandlerBase::HideAll();
    MoneyHandler::Instance().SetCash(1e4);
    // The button had been tapped before the reset, yet with the window closed the lesson asks for
    // it again.
    EXPECT_THAT(speech(), HasSubstr("Finger"));
}

TEST_F(TutorialTest, ASavedListMayHoldAnything) {
    // 15 and 3 are kept, -1 and 99 fall outside the known lessons, and the second 3 adds nothing.
    lessons().SetTutorialsCompleted({15, -1, 3, 99, 3});
    EXPECT_THAT(lessons().GetTutorialsDone(), testing::UnorderedElementsAre(3, 15));
    EXPECT_TRUE(lessons().IsDone(TutorialsIds::Ranks));
    EXPECT_FALSE(lessons().AreAllTutorialsDone());
}

TEST_F(TutorialTest, SkippingIsForGood) {
    Play("include common/skip-lessons.inc\nexpect-log skipped_tutorial\nwait 0.2");
    EXPECT_TRUE(lessons().AreAllTutorialsDone());
    // The list of finished lessons is emptied while hidTutorial stays true, so the silence after
    // the restart rests on that flag alone.
    Play("expect-pref dfjaldfj /hidTutorial true\npatch-pref dfjaldfj /TutorialsCompleted []\nrestart");
    Play("include tutorial/arrive.inc");
    EXPECT_EQ(speech(), "");
}

}  // namespace
}  // namespace game
