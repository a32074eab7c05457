/*
 * Drives one sample window through a real Qt window and checks that input, geometry, views and
 * drawing agree with the widgets behind them. The fixture builds the application, window, game and
 * sampler anew for each test. A test then acts either by widget path through the playground or by
 * coordinates through the window, and reads the result from the sampler's public references. The
 * drawing tests first let earlier drawings run out, so that what they count afterwards comes from
 * their own change.
 */
#include "engine/Input.h"
#include "platform/qt/Pictures.h"
#include "runner/QtWindow.h"
#include "script/Playground.h"
#include "ui/popups/PopUpManager.h"
#include "ui/text/TranslationManager.h"
#include "ui/widgets/BtnHelper.h"
#include "window/RealWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QtTest/qtesttouch.h>
#include <QElapsedTimer>
#include <QFont>
#include <QGuiApplication>

#include <cmath>

namespace game {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The member initialisers below run in order before the constructor body, which is why the body
// can already use fitted and rows. Title, Picture, Markup and Long are read by no test; they take
// part only by being shown.
struct Sampler : ObjectWindowHandler {
    Sampler() : ObjectWindowHandler(SAMPLER_LAYOUT) {
        Add<Label>("Title").SetText("Sampler");
        Add<engine::Image>("Picture", "businesses/bank");
        Add<Label>("Markup").SetText(
            "<b>Bold</b>, <color=#d1462f>red</color>, <size=150%>large</size> & <img src=x>\nNext");
        Add<Label>("Long").SetText("Far too long a text for so narrow a box");
        fitted.SetBestFit(true);
        // Each row captures its number by value, so it reports the number it was made with even
        // after it has moved within the list.
        for (int row = 0; row < 200; ++row)
            rows.Append("", [this, row] { tapped = row; }).label.SetText(std::to_string(row));
    }

    TextButton& buy =
        Add<TextButton>("Buy", "popup_generic_yes", [] { PopUpManager::Instance().ShowPopUp("Title", "Text"); });
    engine::Button& help = Add<engine::Button>("Help");
    engine::Slider& volume = Add<engine::Slider>("Volume");
    engine::Toggle& tick = Add<engine::Toggle>("Tick");
    // The limit counts characters and not bytes: "Żółwik" is cut to "Żółwi", which is five letters
    // but eight bytes in UTF-8.
    engine::InputField& name = Add<engine::InputField>("Name", engine::InputField::Options{.limit = 5});
    engine::ScrollList<TextButton>& rows = Add<engine::ScrollList<TextButton>>("Rows");
    Label& fitted = Add<Label>("Fitted", "popup_generic_yes");
    // Row 0 is a real answer, so -1 stands for no tap yet.
    int tapped = -1;
};

class Views : public testing::Test {
protected:
    // Runs once before any fixture object exists, and so before the qt member reads the platform
    // setting.
    static void SetUpTestSuite() {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        platform::Stage::ChooseRenderer();
    }

    // The scene builder sets sampler each time it runs, so loading the scene again makes it point
    // at the new window, which nothing has shown yet.
    void SetUp() override {
        play.start = [this] {
            engine::RegisterScene("Test", [this](engine::Node& scene) {
                scene.Add<PopUpManager>("PopUps");
                sampler = &scene.Add<Sampler>("Sampler");
            });
            engine::LoadScene("Test");
        };
        play.Game();
        sampler->Show();
    }

    // The order of these members matters. QGuiApplication keeps a reference to the count, and the
    // playground is given the window's address, so each must be built before its user and
    // destroyed after it.
    int noArguments = 0;
    QGuiApplication qt{noArguments, nullptr};
    script::QtWindow window;
    script::Playground play{{}, &window};
    Sampler* sampler = nullptr;
};

TEST_F(Views, RealInputReachesEveryKindOfControlAtAnySize) {
    window.Resize(400, 900);
    play.Tap("Sampler/Tick");
    play.Type("Sampler/Name", "Żółwik");
    play.Tap("Sampler/Volume");
    // At 60 to a row, row 150 begins 9,000 down the list, far below a window 900 high, so the list
    // has to scroll before this tap can land.
    play.Tap("Sampler/Rows/150");
    EXPECT_TRUE(sampler->tick.IsOn());
    EXPECT_EQ(sampler->name.GetText(), "Żółwi");
    EXPECT_NEAR(sampler->volume.Value(), 0.5, 0.01);
    EXPECT_EQ(sampler->tapped, 150);

    play.Tap("Sampler/Buy");
    play.Wait(1);
    play.PressKey(engine::Key::Back);
    EXPECT_TRUE(sampler->IsTop());
    play.Tap("Sampler/Fade");
    EXPECT_FALSE(sampler->IsVisible());
}

TEST_F(Views, ATouchIsOnePressAndOneClick) {
    int presses = 0;
    engine::Input::Instance().PointerDownEvent.Subscribe(*sampler, [&presses](engine::Vec2) { ++presses; });
    window.CheckViews();
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    const engine::Vec2 at = sampler->tick.Bounds().Centre();
    const QPoint place = QPointF(at.x, at.y).toPoint();
    QTest::touchEvent(&platform::Stage::Current(), screen.get()).press(0, place);
    QTest::touchEvent(&platform::Stage::Current(), screen.get()).release(0, place);
    // A second click, such as one from a mouse event made out of the same touch, would turn the
    // toggle off again.
    EXPECT_TRUE(sampler->tick.IsOn());
    EXPECT_EQ(presses, 1);
}

TEST_F(Views, AHeldButtonIsReleasedThoughItsRowHasScrolledAway) {
    int releases = 0;
    sampler->rows[0].PointerUpEvent.Subscribe(*sampler, [&releases] { ++releases; });
    window.CheckViews();
    const engine::Vec2 at = sampler->rows[0].Bounds().Centre();
    window.PressPointer(at);
    sampler->rows.SetNormalizedPosition(0);
    window.CheckViews();
    // Unless the row has really lost its view, the release below would prove nothing about
    // scrolled rows.
    ASSERT_TRUE(sampler->rows[0].Views().empty());
    window.ReleasePointer(at);
    EXPECT_EQ(releases, 1);
}

TEST_F(Views, AHeldButtonThatTheFingerSlidesOffRepeatsNoMore) {
    sampler->help.Add<BtnHelper>("Repeat", sampler->help, nullptr, 0.5f, 0.1f);
    int clicks = 0;
    // Every control's clicks arrive here; the comparison adds 1 for the help button and 0 for
    // others.
    engine::Clicks::Instance().ClickedEvent.Subscribe(
        *sampler, [this, &clicks](engine::Control& clicked) { clicks += &clicked == &sampler->help; });
    play.Wait(0);
    const engine::Vec2 on = sampler->help.Bounds().Centre();
    window.PressPointer(on);
    play.Wait(0.6);
    // A hold of 0.6 seconds, with the 0.5 and 0.1 given to the helper, comes to two clicks. The
    // count must then stay at two through sliding off, coming back and lifting.
    EXPECT_EQ(clicks, 2);
    window.MovePointer({on.x + 200, on.y + 200});
    play.Wait(1);
    window.MovePointer(on);
    play.Wait(1);
    window.ReleasePointer(on);
    play.Wait(0);
    EXPECT_EQ(clicks, 2) << "nor does the lift click it again";
}

TEST_F(Views, ACoveredBoxTakesNoTypingUntilItIsUncovered) {
    play.Type("Sampler/Name", "Amos");
    PopUpManager::Instance().ShowPopUp("Title", "Text");
    window.ReplaceTypedText("Lost");
    EXPECT_EQ(sampler->name.GetText(), "Amos");
    PopUpManager::Instance().ClosePopUp();
    // Nothing taps the box again first, so closing the pop-up must be enough for it to take
    // typing.
    window.ReplaceTypedText("Belle");
    EXPECT_EQ(sampler->name.GetText(), "Belle");
}

TEST_F(Views, GeometryIsTrueInTheCallThatShowsAWindow) {
    // No frame has been asked for since SetUp showed the window, so the bounds have to be worked
    // out when they are requested.
    const engine::Rect before = sampler->buy.Bounds();
    EXPECT_EQ(before.width, 180);
    EXPECT_GT(sampler->help.Bounds().x, before.x + before.width);
    sampler->buy.SetOffset({10, 20});
    EXPECT_EQ(sampler->buy.Bounds().Centre(), before.Centre() + (engine::Vec2{10, 20}));
    // Each of the 200 rows takes 60 with the gap after it, and the last row's gap of 8 is left
    // off.
    EXPECT_EQ(sampler->rows.Extent().content, 200 * 60 - 8);
}

TEST_F(Views, ALongListHasViewsOnlyForTheRowsInSight) {
    sampler->rows.SetNormalizedPosition(0);
    window.CheckViews();
    EXPECT_TRUE(sampler->rows[0].Views().empty());
    EXPECT_FALSE(sampler->rows[199].Views().empty());

    // With row 198 gone, moving row 0 to index 197 gives the order 1 to 197, 0, 199. The path
    // counts positions, so Rows/197 is now the row that was made as 0.
    sampler->rows[198].Destroy();
    sampler->rows[0].SetSiblingIndex(197);
    play.Tap("Sampler/Rows/197");
    EXPECT_EQ(sampler->tapped, 0);
}

TEST_F(Views, AWidgetWithNoViewAndAViewWithNoWidgetAreCaught) {
    // One widget that the layout does not know and one layout item whose widget is gone: a single
    // check must report both.
    sampler->Add<engine::Button>("Stray");
    sampler->help.Destroy();
    EXPECT_THAT([&] { window.CheckViews(); },
                ThrowsMessage<script::Failure>(
                    testing::AllOf(HasSubstr("Sampler/Stray has no view"), HasSubstr("no widget named Help"))));
}

/// The pixel size that a label's text is drawn at.
int drawnSize(const engine::Node& label) {
    const auto* view = static_cast<const platform::NodeView*>(label.Views().at(0));
    for (const QQuickItem* child : view->childItems()) {
        // The text item's class is not part of Qt Quick's public C++ interface, so it is
        // recognised by name and its font is read as a property.
        if (child->inherits("QQuickText")) return child->property("font").value<QFont>().pixelSize();
    }
    throw std::runtime_error(label.Path() + " draws no text");
}

TEST_F(Views, ABestFitTextIsDrawnAtTheWholePixelsOfItsLanguagesShare) {
    PopUpManager::Instance().ShowPopUp("Title", "Text");
    play.Wait(0.5);
    const engine::Node& title = play.Shown("PopUps/PopUp/Title");
    // The theme's large text, which pop-up titles are laid out in.
    constexpr float TITLE_SIZE = 25;
    auto* fitted = static_cast<platform::NodeView*>(sampler->fitted.Views().at(0));

    const std::pair<const char*, float> languages[]{
        {"en_US", 1}, {"de_DE", 0.9f}, {"fa_EG", 0.9f}, {"kt_KT", 0.7f}, {"cn_CN_simplified", 0.7f}};
    for (const auto& [code, factor] : languages) {
        TranslationManager::Instance().ChangeLanguage(code);
        play.Wait(0);
        // Where the factor times the size is a whole number, the product in float is that number.
        for (const int designed : {10, 13, 20, 25, 30, 40, 50}) {
            fitted->setProperty("size", designed);
            // For example, a size of 25 is drawn at 22 for a factor of 0.9 (22.5) and at 17 for
            // 0.7 (17.5).
            EXPECT_EQ(drawnSize(sampler->fitted), std::floor(factor * static_cast<float>(designed)))
                << code << " at " << designed;
        }
        EXPECT_EQ(drawnSize(title), std::floor(factor * TITLE_SIZE)) << code;
    }
}

TEST_F(Views, ANewSceneIsNotDrawnBeforeItsFirstUpdate) {
    Drawings drawings;
    play.Wait(0);
    drawings.AfterAWhile();
    // Shows that one request does draw in a settled scene, so the 0 further down means that the
    // drawing was held back.
    ASSERT_EQ(drawings.AfterAskingOnce(), 1);

    // Built and started at the end of this frame, it has its first update in the next.
    engine::LoadScene("Test");
    play.Wait(0);
    ASSERT_FALSE(play.Game().IsSettled());
    EXPECT_EQ(drawings.AfterAskingOnce(), 0);

    play.Wait(0);
    ASSERT_TRUE(play.Game().IsSettled());
    EXPECT_GT(drawings.AfterAWhile(), 0);
}

TEST_F(Views, WhatATapHasHalfCarriedOutIsNotDrawnBeforeTheNextFrame) {
    Drawings drawings;
    play.Wait(0);
    drawings.AfterAWhile();
    // A rule that asks where something is brings the views up to date in the middle of what it does.
    const auto tap = [this](const char* text) {
        platform::Stage::Current().Act([this, text] {
            sampler->buy.label.SetText(text);
            sampler->help.Bounds();
        });
    };
    tap("Half");
    EXPECT_EQ(drawings.AfterAskingOnce(), 0);
    play.Wait(0);
    EXPECT_GT(drawings.AfterAWhile(), 0);

    // Just after a drawing that was held has been let through, too.
    tap("Done");
    EXPECT_EQ(drawings.AfterAskingOnce(), 0);
    play.Wait(0);
    EXPECT_GT(drawings.AfterAWhile(), 0);
}

TEST_F(Views, ADragThatAsksWhereThingsAreAtEveryMoveIsStillDrawn) {
    Drawings drawings;
    play.Wait(0);
    drawings.AfterAWhile();
    engine::Object listener;
    float x = 0;
    engine::Input::Instance().PointerMoveEvent.Subscribe(listener, [this, &x](engine::Vec2) {
        sampler->help.Bounds();
        sampler->buy.SetOffset({++x, 0});
    });
    constexpr int FRAMES = 10;
    window.PressPointer({2, 2});
    for (int frame = 0; frame < FRAMES; ++frame) {
        // The pointer moves far more often than there are frames.
        QElapsedTimer sinceFrame;
        sinceFrame.start();
        while (sinceFrame.elapsed() < 1000 / engine::App::FRAMES_PER_SECOND) {
            // Each move raises x by one, so the pointer's place differs a little every time while
            // the button gets a new offset to draw.
            window.MovePointer({2 + x / 100, 2});
            QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        }
        play.Wait(0);
    }
    window.ReleasePointer({2, 2});
    // Holding drawings back at every move must not starve the screen: ten frames have to yield at
    // least five drawings.
    EXPECT_GE(drawings.AfterAWhile(), FRAMES / 2);
}

TEST_F(Views, ADownloadThatOnlyLooksLikeAPictureDoesNotDecode) {
    const auto decodes = [](const QByteArray& bytes) { return !platform::Pictures::Draw(bytes, {1, 1}).isNull(); };
    EXPECT_TRUE(decodes(R"(<svg viewBox="0 0 300 20"><rect width="9" height="9"/></svg>)"));
    EXPECT_FALSE(decodes(R"(<svg viewBox="0 0 300 20"><rect width=</svg>)"));
    // Has a PNG's opening signature and closing bytes but no picture data between them, so looking
    // at the ends alone would accept it.
    EXPECT_FALSE(decodes("\x89PNG\r\n\x1a\n lost on the way IEND\xae\x42\x60\x82"));
}

}  // namespace
}  // namespace game
