#pragma once

#include "engine/Random.h"
#include "engine/Widgets.h"

#include <vector>

namespace game {

/// A few effects of one kind, used in turn. When the next is still playing a new one is skipped,
/// and none is cut short.
class EffectPool : public engine::Node {
public:
    EffectPool(int size, float seconds);

    bool CanSpawn() const;
    void Spawn(engine::Vec2 at, float degrees = 0);

private:
    std::vector<engine::Animator*> pool;
    std::size_t nextIndex = 0;
    float seconds;
};

/// A puff of dust wherever the player taps, and a shower of coins where they spend.
class CursorHandler : public engine::Component, public engine::Singleton<CursorHandler> {
public:
    CursorHandler() { Present("ui/TapEffects", engine::Layer::Effects); }

    void SpawnBuyParticle() { particleMoney.Spawn(pointer); }

protected:
    void OnCreate() override;

private:
    void onPointerDown(engine::Vec2 at);

    EffectPool& taps = Add<EffectPool>("Taps", 6, 0.6f);
    EffectPool& particleMoney = Add<EffectPool>("Coins", 6, 0.6f);
    engine::Vec2 pointer;
    /// Apart from the game's own, so that tapping about changes nobody's luck.
    engine::Random chance{1};
};

}  // namespace game
