/*
 * Plays tap and coin effects from fixed rings of animators. A press spawns a randomly turned
 * effect and stores the point, which the next coin effect reuses.
 */
#include "ui/widgets/CursorHandler.h"

#include "engine/Input.h"

namespace game {
namespace {

constexpr const char* PLAY = "Play";

}  // namespace

EffectPool::EffectPool(int size, float seconds) : seconds(seconds) {
    while (std::ssize(pool) < size) pool.push_back(&Add<engine::Animator>(""));
}

// Slots are used in rotation, so the next one started longest ago; while it is busy, so are the
// others.
bool EffectPool::CanSpawn() const {
    return pool[nextIndex]->SecondsSince(PLAY) >= seconds;
}

void EffectPool::Spawn(engine::Vec2 at, float degrees) {
    if (!CanSpawn()) return;
    engine::Animator& effect = *pool[nextIndex];
    effect.SetOffset(at);
    effect.SetRotation(degrees);
    effect.SetTrigger(PLAY);
    nextIndex = (nextIndex + 1) % pool.size();
}

void CursorHandler::OnCreate() {
    engine::Input::Instance().PointerDownEvent.Subscribe(*this, &CursorHandler::onPointerDown);
}

void CursorHandler::onPointerDown(engine::Vec2 at) {
    pointer = at;
    taps.Spawn(at, chance.Range(0.0f, 360.0f));
}

}  // namespace game
