/*
 * Tests how windows lie on one another and which of them answers a key. Most tests build a bare
 * scene with a pop-up manager and two more windows, so that they can stack them by hand; the Terms
 * tests play the real game. The open windows share one stack, and the one shown last is on top.
 */
#include "support/GameTest.h"
#include "ui/popups/PopUpManager.h"
#include "ui/windows/LoadingOverlay.h"

namespace game {
namespace {

using engine::Key;

class PopUps : public GameTest {
protected:
    void SetUp() override {
        LaunchScene([this](engine::Node& scene) {
            popUps = &scene.Add<PopUpManager>("PopUps");
            window = &scene.Add<ObjectWindowHandler>("Window", "ui/PopUp");
            other = &scene.Add<PopUpHandler>("Other");
        });
    }

    // Appends to one string, so a single comparison shows which actions ran, in what order and how
    // often.
    engine::Action note(const char* what) {
        return [this, what] { calls += what; };
    }

    // The scene owns these widgets; the fixture only points to them.
    PopUpManager* popUps = nullptr;
    WindowHandlerBase* window = nullptr;
    PopUpHandler* other = nullptr;
    std::string calls;
};

TEST_F(PopUps, OnePressOfBackClosesOneWindow) {
    window->Show();
    // A box that is given an action does not close by itself, so this one has to hide itself when
    // Back is pressed.
    other->UpdatePopUpInfo(
        nullptr, [this] { other->Hide(); }, "Title", "Text");
    other->Show();
    popUps->ShowPopUp("Title", "Text");

    PressKey(Key::Back);
    EXPECT_TRUE(other->IsTop());
    PressKey(Key::Back);
    EXPECT_TRUE(window->IsTop());
    PressKey(Key::Back);
    EXPECT_FALSE(WindowHandlerBase::HasOpenWindows());
}

TEST_F(PopUps, OnlyTheTopOneWithATitleAnswersKeys) {
    popUps->ShowPopUp(note("yes "), note("no "), "Buy?", "It costs gold.");
    // The window now covers the question and takes the keys. Return does nothing there, and Back
    // closes the window, which leaves the question on top for the next Return.
    window->Show();
    PressKey(Key::Return);
    PressKey(Key::Back);
    EXPECT_EQ(calls, "");

    PressKey(Key::Return);
    EXPECT_EQ(calls, "yes ");
    EXPECT_TRUE(IsShown("PopUps/PopUp")) << "a given action does not close the box";

    // With a message but no title, neither key may run the actions.
    popUps->ShowPopUp(note("untitled "), note("untitled "), "Only a message");
    PressKey(Key::Return);
    PressKey(Key::Back);
    EXPECT_EQ(calls, "yes ");
    EXPECT_FALSE(IsShown("PopUps/PopUp"));
}

TEST_F(PopUps, ReturnDoesNotAnswerAgainWhileTheGameIsBusy) {
    auto& busy = popUps->Add<LoadingOverlay>("Busy");
    popUps->ShowPopUp(note("yes "), "Buy?", "It costs gold.");
    busy.StartLoading();
    PressKey(Key::Return);
    EXPECT_EQ(calls, "");
    busy.StopLoading(true);
    // The question was only held back while loading, so the same key answers it now.
    PressKey(Key::Return);
    EXPECT_EQ(calls, "yes ");
}

TEST_F(PopUps, ANewMessageStartsFromScratch) {
    popUps->ShowPopUp(note("old "), "First");
    // Changes the first box, so that anything left of it would show in the second, which needs its
    // Yes and No again.
    popUps->MakeOkBox();
    popUps->ShowPopUp(note("yes "), note("no "), "Second");
    Play(R"(expect PopUps/PopUp/Yes Yes
            expect PopUps/PopUp/No No
            tap PopUps/PopUp/Yes
            tap PopUps/PopUp/Fade
            expect-not PopUps/PopUp)");
    // The tap on the fade counts as a no and closes the box.
    EXPECT_EQ(calls, "yes no ");
}

TEST_F(PopUps, ALockedOneStaysUntilAnsweredAndShieldsThoseBeneath) {
    window->Show();
    popUps->ShowPopUp("Read this");
    popUps->DisableCloseOnInputOrInput();
    // The tap on Yes finds the box only if Back and the fade have left it open. The window below
    // must have missed the Back too.
    Play("key back\n tap PopUps/PopUp/Fade\n tap PopUps/PopUp/Yes\n expect Window");

    // The lock belongs to one message, and the next box closes on Back again.
    popUps->ShowPopUp("Not locked any more");
    Play("key back\n expect-not PopUps/PopUp");
}

TEST_F(PopUps, ADestroyedWindowLeavesTheStack) {
    window->Show();
    other->Show();
    other->Destroy();
    Wait(0);
    EXPECT_TRUE(window->IsTop());
    // The stack must no longer hold the destroyed window when HideAll goes through it.
    WindowHandlerBase::HideAll();
    EXPECT_FALSE(WindowHandlerBase::HasOpenWindows());
}

using Terms = GameTest;

TEST_F(Terms, NothingThatClosesTheWindowsClosesThem) {
    EnterTown();
    Play("patch-pref dfjaldfj /clickedTermsPopUp false\n restart\n wait-for Game/Terms");
    // The terms are not on the stack of windows, which is why HideAll passes them by.
    EXPECT_FALSE(WindowHandlerBase::HasOpenWindows());
    WindowHandlerBase::HideAll();
    Play(R"(expect Game/Terms
            tap Game/Terms/Yes
            expect-not Game/Terms
            expect-pref dfjaldfj /clickedTermsPopUp true)");
}

TEST_F(Terms, WhatLiesBeneathThemHearsNoKeyUntilTheyAreAnswered) {
    // The first Back and Return come while the terms are up and must leave the newspaper open.
    // Once they are answered, one Back closes it.
    Play(R"(wait 0.1
            tap SoundQuestion/PopUp/No
            expect Game/Terms
            expect Game/Absences/Newspaper
            key back
            key return
            expect Game/Absences/Newspaper
            expect-not PopUps/PopUp
            tap Game/Terms/Yes
            key back
            expect-not Game/Absences/Newspaper)");
}

TEST_F(Terms, WhatLiesBeneathThemHearsNoKeyWhateverLiesOverThem) {
    // After the long pause the idle scene is up as well as the terms, and the newspaper must still
    // hear neither key.
    Play(R"(wait 0.1
            tap SoundQuestion/PopUp/No
            amend-reply player/save {"forceIdleScene": true}
            skip 301
            wait 0.5
            expect Game/Cloud/Idle
            expect Game/Terms
            key back
            key return
            expect Game/Absences/Newspaper)");
}

TEST_F(PopUps, TheBusyOverlayStaysWhenRestartedWhileFading) {
    auto& overlay = engine::SceneRoot().Add<LoadingOverlay>("Busy");
    overlay.StartLoading();
    overlay.StopLoading(false);
    // The fade already under way must not hide the overlay after this. Starts are not counted
    // either: one stop ends both.
    overlay.StartLoading();
    overlay.StartLoading();
    Wait(1);
    EXPECT_TRUE(IsShown("Busy"));

    overlay.StopLoading(false);
    EXPECT_TRUE(IsShown("Busy"));
    Wait(0.2);
    EXPECT_FALSE(IsShown("Busy"));
}

}  // namespace
}  // namespace game
