#pragma once

#include "engine/Component.h"
#include "engine/Time.h"

namespace game {

class PioneersWindow;

/// A wait of that many seconds as a clock or, when it is long, in days, months or years.
std::string DescribeWait(double seconds);

/// Twice a second, works out how long the town's target will take at the present income, and writes
/// it on the map. The game's reminders go by the same beat, so it runs while the map is closed too.
class ResetCounterHandler : public engine::Component {
public:
    explicit ResetCounterHandler(PioneersWindow& window) : window(window) {}

protected:
    void OnUpdate() override;

private:
    void estimate();

    PioneersWindow& window;
    engine::Ticks lastCalculation = 0;
};

}  // namespace game
