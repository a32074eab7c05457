/*
 * Feeds play-script lines to a Scenario from memory, and launches the game on a scene that a test
 * builds itself.
 */
#include "support/GameTest.h"

#include "script/Scenario.h"

#include <iostream>
#include <sstream>

void GameTest::Play(const std::string& lines) {
    std::istringstream stream(lines);
    script::Scenario(*this, std::cout).Run(stream, SCENARIO_FOLDER "/inline");
}

void GameTest::LaunchScene(engine::SceneBuilder build) {
    // Captured by copy, since start outlives this call.
    start = [build] {
        engine::RegisterScene("Test", build);
        engine::LoadScene("Test");
    };
    Game();
}
