#pragma once

#include "engine/Node.h"

namespace game {

/// The profile's tab of links to the game's pages on the web, and to the games service.
class SocialLinks : public engine::Node {
public:
    SocialLinks();

private:
    static void OpenAchievements();
};

}  // namespace game
