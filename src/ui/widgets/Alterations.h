#pragma once

#include "engine/Types.h"
#include "engine/widgets/Image.h"

#include <utility>
#include <vector>

namespace game {

/// Changes that a mode or a season makes to what is on screen, each kept with the step that puts it back, so that
/// they can all be taken back at once, the newest first.
class Alterations {
public:
    void Add(engine::Action undo) { steps.push_back(std::move(undo)); }

    /// Shows the picture on the image; taking it back shows the one it had.
    void SwapPicture(engine::Image& image, const engine::Sprite& picture) {
        Add([&image, own = image.GetSprite()] { image.SetSprite(own); });
        image.SetSprite(picture);
    }

    void TakeAllBack() {
        for (; !steps.empty(); steps.pop_back()) steps.back()();
    }

private:
    std::vector<engine::Action> steps;
};

}  // namespace game
