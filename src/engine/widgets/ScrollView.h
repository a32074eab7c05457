#pragma once

#include "engine/Node.h"
#include "engine/View.h"

namespace engine {

/// Content that scrolls up and down. Headless, it is a window of 600 units onto children of 60 each.
class ScrollView : public Node {
public:
    /// How far it is scrolled from the top, and the heights of its content and of the window onto it.
    ScrollExtent Extent() const;
    /// These also stop a flick that is under way.
    void ScrollTo(float offset);
    void Reveal(const Node& descendant);

    /// 1 at the top and 0 at the bottom.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);

    std::string_view Kind() const override { return "scroll"; }

private:
    float headlessOffset = 0;
};

/// Scrolls every ScrollView above the node until the node is in sight.
void ScrollIntoView(const Node& node);

}  // namespace engine
