#pragma once

#include "engine/Instances.h"
#include "engine/Object.h"

namespace game {

/// Owns the routines that belong to no scene, such as requests and downloads, whose replies may
/// arrive after the scene that asked for them has gone.
class RoutineHost : public engine::Object, public engine::Service<RoutineHost> {};

}  // namespace game
