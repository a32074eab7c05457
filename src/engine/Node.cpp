/*
 * Keeps the tree of nodes and carries its changes outward: views hear through changed and
 * childrenChanged, components through refreshRunning. A child added to a running scene is marked,
 * created and enabled before adopt returns. Destroy goes the other way: it disables the node,
 * hands it to the App and then cuts it off from its scene and views. holdsComponents lets walks
 * skip plain branches; it is not cleared when components go.
 */
#include "engine/Node.h"

#include "engine/App.h"
#include "engine/Component.h"
#include "engine/Maths.h"
#include "engine/View.h"

#include <charconv>

namespace engine {
namespace {

constexpr Rect HEADLESS_BOUNDS{220, 430, 100, 100};

float between(float from, float to, float t) {
    return std::lerp(from, to, t);
}

Vec2 between(Vec2 from, Vec2 to, float t) {
    return {between(from.x, to.x, t), between(from.y, to.y, t)};
}

}  // namespace

Node::~Node() {
    // The list is emptied first, so a view that calls Detach meanwhile does not alter the list
    // being walked.
    for (View* view : std::exchange(views, {})) view->NodeGone();
    while (!children.empty()) children.pop_back();
}

Node& Node::adopt(std::string childName, std::unique_ptr<Node> child, bool hidden) {
    Node& added = *children.emplace_back(std::move(child));
    added.name = std::move(childName);
    added.parent = this;
    if (hidden) added.active = false;
    // Marks the ancestors up to the root, since collectComponents would pass over the new
    // components at the first unmarked node.
    for (Node* above = this; above && added.holdsComponents; above = above->parent) above->holdsComponents = true;
    childrenChanged();
    if (inScene) added.enterScene();
    return added;
}

void Node::Destroy() {
    if (!parent) return;
    SetActive(false);
    // OnDisable may have destroyed this node already or moved its siblings, so the parent is
    // tested again and the place is looked up only now.
    if (!parent) return;
    const auto place = parent->children.begin() + SiblingIndex();
    App::Current().discard(std::move(*place));
    parent->children.erase(place);
    std::exchange(parent, nullptr)->childrenChanged();
    leaveScene();
}

void Node::DestroyChildren() {
    while (!children.empty()) children.back()->Destroy();
}

int Node::SiblingIndex() const {
    if (!parent) return 0;
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& siblings = parent->children;
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to) return;
    if (from < to) {
        // Moving B from 1 to 3 in A B C D gives A C D B: the nodes between shift by one and keep
        // their order. The other branch does the same towards the front.
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    parent->childrenChanged();
    if (holdsComponents) App::Current().componentsChanged();
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Node* Node::Find(std::string_view path) {
    const std::size_t slash = path.find('/');
    Node* child = findChild(path.substr(0, slash));
    return child && slash != std::string_view::npos ? child->Find(path.substr(slash + 1)) : child;
}

Node* Node::findChild(std::string_view childName) const {
    // An empty part matches nothing, not even an unnamed child, so "Rows/" finds nothing.
    if (childName.empty()) return nullptr;
    for (const auto& child : children) {
        // Names come before positions: a child named "3" is found ahead of the fourth child.
        if (child->name == childName) return child.get();
    }
    // A number too large for an int is read to its end but leaves this at -1, which HasIndex then
    // turns down.
    int index = -1;
    const char* end = childName.data() + childName.size();
    const bool isNumber = std::from_chars(childName.data(), end, index).ptr == end;
    return isNumber && HasIndex(children, index) ? children[index].get() : nullptr;
}

std::string Node::Path() const {
    if (!parent) return "";
    // An unnamed node gives its position, which Find understands. The root adds nothing, so the
    // path is one to follow from the root; among siblings that share a name, Find takes the first.
    const std::string own = name.empty() ? std::to_string(SiblingIndex()) : name;
    return parent->parent ? parent->Path() + "/" + own : own;
}

void Node::SetActive(bool newActive) {
    if (!set(active, newActive)) return;
    if (parent) parent->childrenChanged();
    if (inScene) refreshComponents();
}

bool Node::IsActiveInScene() const {
    return inScene && active && (!parent || parent->IsActiveInScene());
}

bool Node::IsOnScreen() const {
    const Node* presenter = Presenter();
    // Only the presenter's own alpha counts, so a node faded out inside it is still on screen.
    return IsActiveInScene() && (!presenter || presenter->pose.alpha > 0);
}

template <class Value>
Tween& Node::tweenPose(Value Pose::*member, Value to, float seconds) {
    return startTween(seconds, [this, member, to]() -> Tween::Apply {
        // The starting value is read when the outer function is called, not when the tween is
        // asked for. From 0 to 10, a t of 0.25 then sets 2.5.
        return [this, member, to, from = pose.*member](float t) { set(pose.*member, between(from, to, t)); };
    });
}

Tween& Node::TweenOffset(Vec2 to, float seconds) {
    return tweenPose(&Pose::offset, to, seconds);
}

Tween& Node::TweenScale(Vec2 to, float seconds) {
    return tweenPose(&Pose::scale, to, seconds);
}

Tween& Node::TweenRotation(float to, float seconds) {
    return tweenPose(&Pose::rotation, to, seconds);
}

Tween& Node::TweenTurn(float to, float seconds) {
    return tweenPose(&Pose::turn, to, seconds);
}

Tween& Node::TweenAlpha(float to, float seconds) {
    return tweenPose(&Pose::alpha, to, seconds);
}

Rect Node::Bounds() const {
    View* view = syncedView();
    return view ? view->Bounds() : HEADLESS_BOUNDS;
}

void Node::Present(std::string newLayout, Layer newLayer) {
    SetLayout(std::move(newLayout));
    layer = newLayer;
    BringToFront();
}

void Node::BringToFront() {
    if (inScene && layer) App::Current().bringToFront(*this);
}

bool Node::Covers(const Node& /*behind*/) const {
    return layer != Layer::Scene && layer != Layer::Effects;
}

void Node::changed() {
    for (View* view : views) view->NodeChanged();
}

void Node::childrenChanged() {
    for (View* view : views) view->ChildrenChanged();
}

View* Node::syncedView() const {
    if (Screen* screen = App::Current().GetScreen()) screen->Sync();
    return views.empty() ? nullptr : views.front();
}

void Node::enterScene() {
    ++App::Current().treeVersion;
    // The order matters: create does nothing outside a scene, and refreshRunning leaves a
    // component stopped until it is created. One that a callback refreshes too early is enabled by
    // the last pass.
    markInScene();
    std::vector<Component*> components;
    collectComponents(components, false);
    for (Component* component : components) component->create();
    refreshComponents();
}

void Node::markInScene() {
    inScene = true;
    // BringToFront ignores a node outside a scene, so one presented earlier is put forward here.
    BringToFront();
    for (const auto& child : children) child->markInScene();
}

void Node::leaveScene() {
    // This has to come before inScene is cleared, as the test depends on it.
    if (inScene && layer) App::Current().withdraw(*this);
    inScene = false;
    endLife();
    for (View* view : std::exchange(views, {})) view->NodeGone();
    for (const auto& child : children) child->leaveScene();
}

void Node::refreshComponents() {
    std::vector<Component*> components;
    // Inactive branches are included, since their components may be the ones to disable. The list
    // is complete before any callback runs, as a callback may change the children being walked.
    collectComponents(components, false);
    for (Component* component : components) component->refreshRunning();
}

void Node::collectComponents(std::vector<Component*>& found, bool onlyActive) {
    if (!holdsComponents || (onlyActive && !active)) return;
    for (const auto& child : children) child->collectComponents(found, onlyActive);
    if (Component* component = asComponent()) found.push_back(component);
}

}  // namespace engine
