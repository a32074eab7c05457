#pragma once

#include "engine/JsonFwd.h"
#include "engine/widgets/Button.h"
#include "ui/text/Label.h"

namespace editor {

/// A town on the page being edited. Its offset is its place, in the page's units, and its colour its tint.
class DraggableItem : public engine::Button {
public:
    /// Takes one of the server's town entries. Throws on a malformed one.
    explicit DraggableItem(const engine::Json& entry);

    engine::Json Entry() const;
    /// Between the town's picture and the hand that shows where it can be tapped.
    void FlipIcon();
    void FlipWood() { aboveWood.SetActive(!aboveWood.IsActive()); }

private:
    void updateSprite();

    engine::Node& aboveWood = AddHidden("Wood");
    int cityId;
    bool tap = false;
};

}  // namespace editor
