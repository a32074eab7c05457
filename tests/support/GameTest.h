#pragma once

#include "engine/Widgets.h"
#include "script/Playground.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

/// The real game, headless, on a device of its own. Once it is launched, a test may both play it
/// and reach into it through the classes' Instance.
class GameTest : public testing::Test, public script::Playground {
protected:
    /// With a folder, the server too keeps its data there.
    explicit GameTest(std::filesystem::path dataFolder = {}) : Playground(std::move(dataFolder)) {}

    /// Runs lines of a play script. It finds its includes under tests/scenarios.
    void Play(const std::string& lines);
    /// From a first launch to a quiet town.
    void EnterTown() { Play("include common/town.inc"); }
    /// Launches a scene of the test's own in place of the game.
    void LaunchScene(engine::SceneBuilder build);
};
