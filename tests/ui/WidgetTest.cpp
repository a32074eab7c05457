/*
 * Plays small interface widgets in a live test scene and judges them by what they show and when.
 * The fixture loads one scene with a cash display and a button that carries both a repeating
 * helper and a hint arrow, so a press on that button concerns both. Tests tap, hold and let game
 * time pass before reading captions and poses. The effect pool is added by its own test, and the
 * season dates need no scene.
 */
#include "support/GameTest.h"
#include "ui/skins/Seasons.h"
#include "ui/widgets/BandTourArrow.h"
#include "ui/widgets/BtnHelper.h"
#include "ui/widgets/CashMachine.h"
#include "ui/widgets/CursorHandler.h"

namespace game {
namespace {

class Widgets : public GameTest {
protected:
    void SetUp() override {
        LaunchScene([this](engine::Node& scene) {
            scene.Add<CashMachine>("Cash");
            auto& button = scene.Add<engine::Button>("Button");
            button.Add<BtnHelper>(
                "Repeat", button, [this] { ++repeats; }, 0.5f, 0.1f);
            button.Add<BandTourArrow>("Arrow", button);
        });
        Wait(0.1);
    }

    int repeats = 0;
};

TEST_F(Widgets, AHeldButtonRepeatsEverFasterAndStartsSlowAgain) {
    Tap("Button");
    Tap("Button");
    EXPECT_EQ(std::exchange(repeats, 0), 2);
    Hold("Button", 7);
    EXPECT_GT(std::exchange(repeats, 0), 20);
    // Presses count at 0, 0.5 and 0.98 s; the next would be due at 1.44 s, after the release.
    Hold("Button", 1.3);
    Wait(1);
    EXPECT_EQ(repeats, 3);
}

TEST_F(Widgets, AHeldButtonWaitsHalfASecondAndThenTwoHundredthsLessEachTimeDownToATenth) {
    engine::Object listener;
    std::vector<double> times;
    engine::Clicks::Instance().ClickedEvent.Subscribe(
        listener, [&times](engine::Control&) { times.push_back(engine::GameTime()); });
    Hold("Button", 8);
    ASSERT_GT(times.size(), 30U);
    // The wait falls by 0.02 a time and reaches 0.1 after 20 gaps, 6.2 s in, so a hold of 8 s also
    // tests the floor.
    float wait = 0.5f;
    for (std::size_t each = 1; each < times.size(); ++each) {
        // It comes in the first frame at or after its time.
        const double gap = times[each] - times[each - 1];
        EXPECT_GE(gap, wait - 1e-4) << each;
        EXPECT_LT(gap, wait + 1.0 / engine::App::FRAMES_PER_SECOND) << each;
        wait = std::max(wait - 0.02f, 0.1f);
    }
}

TEST_F(Widgets, AHintArrowGoesForGoodWithTheFirstPress) {
    Play("expect Button/Arrow\n tap Button\n expect-not Button/Arrow\n restart\n wait 0.1\n expect-not Button/Arrow");
}

TEST_F(Widgets, TheCashWheelsShowAnyAmountAndRefuseAnythingElse) {
    CashMachine& cash = CashMachine::Instance();
    const std::pair<const char*, const char*> cases[]{
        {"0.00", "000.00"}, {"1,000.00", "999.99"}, {"7.25 k", "007.25 k"}};
    for (const auto& [amount, shown] : cases) {
        cash.SetAmount(amount);
        EXPECT_EQ(TextOf("Cash"), shown);
    }
    for (const char* amount : {"", "5", "5.1", "x.00", "Infinity"})
        EXPECT_THROW(cash.SetAmount(amount), std::invalid_argument) << amount;

    Wait(1.1);
    // The last accepted amount, 7.25 k, has a 7 in its units, so the strip rests at 7 times -100.
    // The refused amounts have not moved it.
    EXPECT_EQ(Shown("Cash/Units/Strip").GetPose().offset.y, -700);
    cash.SetAmount("1.50 m");
    EXPECT_EQ(TextOf("Cash/Suffix/Label"), "k") << "it changes out of sight";
    Wait(1.1);
    EXPECT_EQ(TextOf("Cash/Suffix/Label"), "m");
    EXPECT_NEAR(Shown("Cash/Suffix/Label").GetPose().offset.x, 0, 0.01);
}

TEST_F(Widgets, AnEffectIsSkippedSoonerThanCutAnotherShort) {
    auto& pool = engine::SceneRoot().Add<EffectPool>("Pool", 2, 0.5f);
    // The first two effects fill both slots, so the third is dropped. After 0.6 s the half-second
    // effects are over and slot 0 can take the 4.
    for (const float x : {1, 2, 3}) pool.Spawn({x, 0});
    EXPECT_EQ(Shown("Pool/0").GetPose().offset.x, 1);
    Wait(0.6);
    pool.Spawn({4, 0});
    EXPECT_EQ(Shown("Pool/0").GetPose().offset.x, 4);
}

TEST(Seasons, FollowTheLocalDate) {
    // Easter Sunday is 20 April in 2025 and 28 March in 2027, so the season's end moves with it:
    // its last day here is 26 April and 3 April, six days later each time.
    const std::pair<wire::DateTime, Season> cases[]{
        {{2026, 12, 31, 23, 59}, Season::Xmas}, {{2027, 1, 1}, Season::None},
        {{2026, 11, 25}, Season::None},         {{2026, 11, 25, 12}, Season::Xmas},
        {{2026, 10, 1, 12}, Season::Halloween}, {{2026, 11, 7, 12}, Season::None},
        {{2025, 3, 20, 12}, Season::None},      {{2025, 3, 21, 12}, Season::Easter},
        {{2025, 4, 26, 12}, Season::Easter},    {{2025, 4, 27}, Season::None},
        {{2027, 4, 3, 12}, Season::Easter},     {{2027, 4, 4, 12}, Season::None},
    };
    for (const auto& [date, season] : cases) {
        EXPECT_EQ(SeasonAt(wire::ToTicks(date)), season) << wire::FormatDateTime(wire::ToTicks(date));
    }
}

}  // namespace
}  // namespace game
