#pragma once

#include "engine/Types.h"

#include <optional>

namespace engine {

class Node;

struct ScrollExtent {
    float offset = 0;
    float content = 0;
    float viewport = 0;
};

/// What shows a node on the screen. The node tells it of changes and asks it for geometry.
class View {
public:
    virtual void NodeChanged() = 0;
    /// A child came, went, moved, or was switched on or off.
    virtual void ChildrenChanged() = 0;
    /// The node has let go of this view, and must not be touched again.
    virtual void NodeGone() = 0;

    /// In screen units, as laid out and moved by now.
    virtual Rect Bounds() = 0;

    /// These mean something only in a view that scrolls.
    virtual std::optional<ScrollExtent> Extent() = 0;
    virtual void ScrollTo(float offset) = 0;
    virtual void Reveal(const Node& descendant) = 0;

protected:
    ~View() = default;
};

/// The window, when there is one.
class Screen {
public:
    /// Makes the views that are due and brings all of them up to date.
    virtual void Sync() = 0;
    virtual Vec2 Size() const = 0;

protected:
    ~Screen() = default;
};

}  // namespace engine
