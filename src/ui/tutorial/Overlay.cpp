#include "ui/tutorial/Overlay.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"

#include <cmath>

namespace game {
namespace {

using engine::Rect;

constexpr float WAVE_SECONDS = 1.6f;
constexpr float SHORTEST_REST = 3;
constexpr float LONGEST_REST = 6;

constexpr float HOLE_MARGIN_FACTOR = 1.1f;
constexpr float PULSE_SECONDS = 1;
constexpr float PULSE_EXPAND_FACTOR = 1.25f;
constexpr float LINGER_SECONDS = 0.5f;
constexpr float LEAST_MOVE = 0.2f;

float distance(const Rect& a, const Rect& b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) + std::abs(a.width - b.width) + std::abs(a.height - b.height);
}

void place(engine::Animator& frame, const Rect& box) {
    frame.SetNumber("x", box.x);
    frame.SetNumber("y", box.y);
    frame.SetNumber("width", box.width);
    frame.SetNumber("height", box.height);
}

}  // namespace

void Tutor::wave() {
    animator.SetBool("tutoring", true);
    Invoke(WAVE_SECONDS, [this] { EndTutoring(); });
}

void Tutor::EndTutoring() {
    animator.SetBool("tutoring", false);
    Invoke(engine::Random::Shared().Range(SHORTEST_REST, LONGEST_REST), [this] { wave(); });
}

Overlay::Overlay() {
    Present("ui/TutorialOverlay", engine::Layer::Guide);
    SetActive(false);
    Add<engine::Button>("Background", [this] { onBackgroundClicked(); });
    Add<Tutor>("Tutor");
    Add<Label>("Name", "tutorial_tutor_name");

    clickArea.PointerDownEvent.Subscribe(*this, &Overlay::onHolePressed);
    clickArea.PointerUpEvent.Subscribe(*this, &Overlay::letGo);
}

void Overlay::Activate(const Step& step) {
    CancelInvoke();
    SetActive(true);
    BringToFront();

    target = step.target;
    clickTarget = step.target && step.clickTarget ? step.clickTarget : step.target;
    shape = step.shape;
    isPressedInStep = false;
    if (step.arrowDirection != ArrowDirection::DEFAULT) arrowDirection = step.arrowDirection;
    if (!target) arrowDirection = ArrowDirection::OFF;
    arrow.SetActive(false);
    clickArea.SetActive(step.target != nullptr);
    setBackgroundActive(step.isBgActive);
    tutorText.SetKey(step.messageKey);
    tutorFrame.SetBool("facingRight", step.isTutorFacingRight);

    // The hole stands at its size until the first frame opens it wide for the pulse.
    shrunk = 1;
    targetBounds = {};
    followTarget();
    placeHole();
    t = 0;
    animate = true;
}

void Overlay::Deactivate() {
    if (!IsActive() || IsInvoking("Hide")) return;
    setBackgroundActive(false);
    arrowDirection = ArrowDirection::OFF;
    arrow.SetActive(false);
    Invoke("Hide", LINGER_SECONDS, [this] { SetActive(false); });
}

void Overlay::DeactivateInstantly() {
    Deactivate();
    SetActive(false);
}

bool Overlay::Covers(const engine::Node& behind) const {
    return &behind != passedOnTo();
}

void Overlay::OnLateUpdate() {
    followTarget();
    pulse();
}

void Overlay::followTarget() {
    if (!target || !target->IsOnScreen() || distance(target->Bounds(), targetBounds) <= LEAST_MOVE) return;
    // The player cannot scroll through the shade, so a target must never be left out of sight.
    engine::ScrollIntoView(*target);
    targetBounds = target->Bounds();
    if (clickTarget) place(clickFrame, clickTarget->Bounds());
    placeHole();
}

// Each frame shows the pulse as it stood before the frame's time is counted.
void Overlay::pulse() {
    if (!animate) return;
    shrunk = std::clamp(t, 0.0f, 1.0f);
    placeHole();
    t += engine::DeltaTime() / PULSE_SECONDS;
    if (t <= 1) return;
    t = 0;
    animate = false;
    if (arrowDirection == ArrowDirection::OFF) return;
    arrow.SetNumber("direction", static_cast<int>(arrowDirection));
    arrow.SetActive(true);
}

void Overlay::placeHole() {
    engine::Vec2 size{targetBounds.width, targetBounds.height};
    if (shape == Shape::CIRCLE) size.x = size.y = std::max(size.x, size.y);
    size = size * HOLE_MARGIN_FACTOR;
    const engine::Vec2 widest = size * PULSE_EXPAND_FACTOR;
    size = widest + (size - widest) * shrunk;
    const engine::Vec2 corner = targetBounds.Centre() - size * 0.5f;
    hole = {corner.x, corner.y, size.x, size.y};
    place(container, hole);
    container.SetBool("round", shape == Shape::CIRCLE);
}

void Overlay::setBackgroundActive(bool active) {
    isBgActive = active;
    tutorSkip.SetActive(active);
    continueHint.SetActive(active);
}

/// The control that a tap in the hole reaches, if any.
engine::Control* Overlay::passedOnTo() const {
    const bool stepIsOver = IsInvoking("Hide");
    return isBgActive || stepIsOver ? nullptr : dynamic_cast<engine::Control*>(clickTarget.Get());
}

// A button that repeats while it is held acts on the press, and not on the click. The hole's click then goes
// with that, so that the tap is heard once.
void Overlay::onHolePressed() {
    isPressedInStep = true;
    held = passedOnTo();
    if (!held) return;
    held->PointerDown();
    if (held->ClickedWhileHeld()) clickArea.ClickHeld();
}

void Overlay::letGo() {
    if (engine::Control* control = std::exchange(held, {}).Get()) control->PointerUp();
}

void Overlay::onHoleClicked() {
    // The finger that ended one step must not end the next as it is lifted.
    if (!isPressedInStep) return;
    if (isBgActive) return fireInteraction();
    if (engine::Control* control = passedOnTo()) control->Click();
}

void Overlay::onBackgroundClicked() {
    if (isBgActive || !target) fireInteraction();
}

void Overlay::fireInteraction() {
    if (!InteractionEvent.HasSubscribers()) {
        engine::LogWarning("Fire Interaction Needed. Add function to delegate Overlay.InteractionEvent");
    }
    InteractionEvent.Raise();
}

}  // namespace game
