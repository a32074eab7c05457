/*
 * Names the main scene and declares the function that fills it.
 */
#pragma once

#include "engine/Node.h"

namespace game {

inline constexpr const char* MAIN_SCENE = "Main";

void BuildMainScene(engine::Node& scene);

}  // namespace game
