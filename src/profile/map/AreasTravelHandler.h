#pragma once

#include "core/GameProgressStatics.h"
#include "engine/widgets/List.h"
#include "ui/widgets/TextButton.h"

namespace game {

/// A short cut to the first page of each area that the player has reached.
class AreasTravelHandler : public engine::List<TextButton> {
public:
    void UpdateContents(int lastPage) {
        constexpr int PAGES = GameProgressStatics::MAPS_PER_AREA;
        DestroyChildren();
        for (int area = 0; area <= lastPage / PAGES; ++area) {
            TextButton& choice = Append("", [this, area] { LoadMapEvent.Raise(area * PAGES); });
            choice.label.SetText("Area #" + std::to_string(area + 1));
        }
    }

    engine::Event<int> LoadMapEvent;
};

}  // namespace game
