/*
 * Exercises the engine's scene life cycle, events, timers, routines, tweens, per-app singletons,
 * JSON reading and saturated addition. The fixture starts an empty scene; Witness components and
 * noted actions append to one story string, which is compared with the expected order. Wait(0)
 * runs a single frame, so a test can follow the story frame by frame.
 */
#include "engine/Json.h"
#include "engine/Maths.h"
#include "support/GameTest.h"

namespace engine {
namespace {

class Engine : public GameTest {
protected:
    void SetUp() override {
        LaunchScene([](Node&) {});
    }

    Action note(const char* what) {
        return [this, what] { story += what; };
    }
    std::string takeStory() { return std::exchange(story, ""); }
    // Witnesses hold a reference to story and write to it as they are destroyed. The app has to
    // end here, because story is gone before the base class destructor runs.
    void TearDown() override { Kill(); }

    std::string story;
};

/// Writes each step of its life into the story.
struct Witness : Component, Singleton<Witness> {
    Witness(std::string& story, std::string who) : story(story), who(std::move(who)) {}

    void OnCreate() override { tell("create"); }
    void OnEnable() override { tell("enable"); }
    void OnStart() override { tell("start"); }
    void OnUpdate() override { tell("update"); }
    void OnLateUpdate() override { tell("late"); }
    void OnDisable() override { tell("disable"); }
    void OnDestroy() override { tell("destroy"); }
    void tell(const char* step) { story += who + ":" + step + " "; }

    Routine countSlowly() {
        tell("1");
        co_await NextFrame();
        tell("2");
        co_await Seconds(1);
        tell("3");
    }

    std::string& story;
    std::string who;
};

TEST_F(Engine, ASceneTakesEachStepInTheOrderItWasBuilt) {
    RegisterScene("Next", [this](Node& scene) {
        scene.Add<Witness>("A", story, "a").Add<Witness>("Part", story, "part");
        scene.AddHidden<Witness>("B", story, "b");
    });
    LoadScene("Next");
    Wait(0);
    // Children go before parents, and one step finishes for the whole scene before the next
    // begins. The hidden b is created but not enabled.
    EXPECT_EQ(takeStory(), "part:create a:create b:create part:enable a:enable part:start a:start ");
    Wait(0);
    EXPECT_EQ(takeStory(), "part:update a:update part:late a:late ");

    const Handle<Node> part = Game().Find("A/Part");
    Game().Find("A")->Destroy();
    Game().Find("B")->SetActive(true);
    EXPECT_FALSE(part);
    // Destroying disables at once and empties the handle, but OnDestroy waits for the end of the
    // next frame.
    EXPECT_EQ(takeStory(), "part:disable a:disable b:enable ");
    Wait(0);
    EXPECT_EQ(takeStory(), "b:start b:update b:late part:destroy a:destroy ");
}

TEST_F(Engine, HandlersMayComeGoAndRaiseAgainDuringARaise) {
    Event<int> event;
    Object first;
    Object late;
    auto doomed = std::make_unique<Object>();
    // The handler unsubscribes itself and goes on using its captures, so the event must keep it
    // alive until it returns. The nested raise reaches late with depth 1; the outer one reaches
    // neither doomed, already gone, nor late, added after it began.
    event.Subscribe(first, [&](int depth) {
        story += "first ";
        event.Unsubscribe(first);
        event.Subscribe(late, [&](int at) { story += fmt::format("late{} ", at); });
        doomed.reset();
        event.Raise(depth + 1);
    });
    event.Subscribe(*doomed, [&](int) { story += "doomed "; });
    event.Raise(0);
    EXPECT_EQ(story, "first late1 ");
}

TEST_F(Engine, CallsAndRoutinesKeepTimeAndEndWithTheirOwner) {
    auto& witness = SceneRoot().AddHidden<Witness>("W", story, "w");
    takeStory();
    witness.StartRoutine(witness.countSlowly());
    witness.Invoke(1, note("second "));
    witness.Invoke("regret", 0.5f, note("cancelled "));
    witness.CancelInvoke("regret");
    EXPECT_EQ(takeStory(), "w:1 ");
    Wait(29.0 / 30);
    EXPECT_EQ(takeStory(), "w:2 ");
    Wait(0);
    // One more frame completes the second for the call. The routine began its own second a frame
    // later, so its 3 is still pending.
    EXPECT_EQ(takeStory(), "second ");

    const Action guarded = witness.Guard(note("guarded "));
    witness.Invoke(0, note("orphan "));
    witness.TweenAlpha(0, 0.1f).OnComplete(note("tween "));
    // The guarded action, the pending call and the tween's completion all end with their owner. It
    // was hidden, so no disable comes before destroy.
    witness.Destroy();
    Wait(2);
    guarded();
    EXPECT_EQ(story, "w:destroy ");
}

TEST_F(Engine, ATweenStartsAfterItsDelayFromWhereThingsAreThen) {
    Node& node = SceneRoot().Add("N");
    node.TweenRotation(100, 1).SetDelay(1).OnComplete(note("done"));
    Wait(0.5);
    node.SetRotation(50);
    Wait(1);
    // At 1.5 seconds the tween is halfway from the 50 set during the delay to 100, hence 75.
    EXPECT_NEAR(node.GetPose().rotation, 75, 0.01);
    Wait(0.5);
    EXPECT_EQ(node.GetPose().rotation, 100);
    EXPECT_EQ(story, "done");

    for (const Ease ease : {Ease::OutSine, Ease::InOutSine, Ease::OutCubic, Ease::OutQuart, Ease::OutExpo, Ease::InBack,
                            Ease::OutBack, Ease::InOutBack, Ease::InElastic}) {
        EXPECT_NEAR(Eased(ease, 0.0001f), 0, 0.01) << static_cast<int>(ease);
        EXPECT_NEAR(Eased(ease, 0.9999f), 1, 0.01) << static_cast<int>(ease);
    }
}

TEST_F(Engine, AnExceptionIsCountedAndStopsNothingElse) {
    SceneRoot().Invoke(0, [] { throw std::runtime_error("boom"); });
    SceneRoot().Invoke(0, note("carried on"));
    // Wait reports the exception as a Failure, yet the second call has still run.
    EXPECT_THROW(Wait(0), script::Failure);
    EXPECT_EQ(story, "carried on");
}

TEST_F(Engine, EachAppHasInstancesOfItsOwn) {
    auto& mine = SceneRoot().Add<Witness>("W", story, "w");
    UseDevice("other");
    Game();
    EXPECT_EQ(Witness::TryInstance(), nullptr);
    UseDevice("main");
    EXPECT_EQ(Witness::TryInstance(), &mine);
    // After this, mine refers to a component that is gone, so the check below compares with
    // nullptr.
    Restart();
    EXPECT_EQ(Witness::TryInstance(), nullptr);
}

TEST(Json, WhatCannotBeANumberOrIsTooDeepIsRefused) {
    EXPECT_EQ(AsInt(" 12"), 12);
    // The value is above 2^53, so a detour through double would lose the final 1.
    EXPECT_EQ(AsLong(639'000'000'000'000'001), 639'000'000'000'000'001);
    for (const char* text : {"3000000000", "1e300", "18446744073709551615", "\"1x\"", "\"\"", "null", "[1]"}) {
        EXPECT_ANY_THROW(AsInt(ParseJson(text))) << text;
    }
    EXPECT_ANY_THROW(AsDouble("nan"));
    EXPECT_ANY_THROW(ParseJson(std::string(5000, '[') + std::string(5000, ']')));
    // Brackets inside a string must not count as depth. The escaped quote in front catches a check
    // that takes it for the string's end.
    EXPECT_NO_THROW(ParseJson("\"\\\"" + std::string(5000, '[') + "\""));
}

TEST(Maths, ACountStopsAtItsLimits) {
    constexpr int MOST = std::numeric_limits<int>::max();
    constexpr int LEAST = std::numeric_limits<int>::min();
    const auto added = [](int count, int amount) {
        AddSaturated(count, amount);
        return count;
    };
    EXPECT_EQ(added(MOST - 1, 1), MOST);
    EXPECT_EQ(added(MOST, 1), MOST);
    EXPECT_EQ(added(MOST - 5, 7), MOST);
    EXPECT_EQ(added(LEAST, -1), LEAST);
    // Large operands of opposite sign still fit, so this sum must stay exact.
    EXPECT_EQ(added(LEAST, MOST), -1);
    std::int64_t minutes = std::numeric_limits<std::int64_t>::max();
    AddSaturated(minutes, 1);
    EXPECT_EQ(minutes, std::numeric_limits<std::int64_t>::max());
}

}  // namespace
}  // namespace engine
