/*
 * Takes the extent from the synced view and passes scrolling on to it. With no view, or one that
 * gives no extent, it reckons with a stored offset and the number of active children. Normalized
 * positions run opposite to offsets, which grow downwards.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float HEADLESS_VIEWPORT = 600;
constexpr float HEADLESS_ROW = 60;

float range(const ScrollExtent& extent) {
    return std::max(extent.content - extent.viewport, 0.0f);
}

}  // namespace

ScrollExtent ScrollView::Extent() const {
    View* view = syncedView();
    if (const auto extent = view ? view->Extent() : std::nullopt) return *extent;
    const auto rows = std::ranges::count_if(Children(), &Node::IsActive);
    return {headlessOffset, static_cast<float>(rows) * HEADLESS_ROW, HEADLESS_VIEWPORT};
}

void ScrollView::ScrollTo(float offset) {
    headlessOffset = std::clamp(offset, 0.0f, range(Extent()));
    if (View* view = syncedView()) view->ScrollTo(headlessOffset);
}

void ScrollView::Reveal(const Node& descendant) {
    if (View* view = syncedView()) view->Reveal(descendant);
}

float ScrollView::NormalizedPosition() const {
    const ScrollExtent extent = Extent();
    // Content that fits its window has a range of 0; it counts as being at the top, which also
    // avoids dividing by zero.
    return range(extent) > 0 ? 1 - extent.offset / range(extent) : 1;
}

void ScrollView::SetNormalizedPosition(float position) {
    // With 20 active children and no view the range is 1200 - 600 = 600, so position 0.25 gives
    // offset 450.
    ScrollTo((1 - position) * range(Extent()));
}

void ScrollIntoView(const Node& node) {
    std::vector<ScrollView*> outermostLast;
    // The walk ends at the first ancestor with a presented layer, which is not itself scrolled.
    for (Node* above = node.Parent(); above && !above->PresentedLayer(); above = above->Parent()) {
        if (auto* scroll = dynamic_cast<ScrollView*>(above)) outermostLast.push_back(scroll);
    }
    for (ScrollView* scroll : outermostLast) scroll->Reveal(node);
}

}  // namespace engine
