#pragma once

#include "engine/Object.h"
#include "engine/Types.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class View;

/// From the back to the front. Anything in a Window, Guide or Cover layer stops taps on what lies behind it.
enum class Layer { Scene, Window, Guide, Cover, Effects };

/// How a node is moved away from where its view has laid it out. Turns and scales are about its centre.
struct Pose {
    Vec2 offset;
    Vec2 scale{1, 1};
    /// Degrees clockwise.
    float rotation = 0;
    /// Degrees about the upright axis, as a card is turned over.
    float turn = 0;
    float alpha = 1;

    bool operator==(const Pose&) const = default;
};

/// A named place in the game's tree, which owns its children. A node holds state only: a QML view
/// finds it by name and says where it goes and how it looks. A write that changes nothing tells nobody.
class Node : public Object {
public:
    Node() = default;
    ~Node() override;

    /// Makes a child. In a running scene its components are created and enabled before this returns.
    template <class T = Node, class... Arguments>
    T& Add(std::string childName, Arguments&&... arguments) {
        return static_cast<T&>(
            adopt(std::move(childName), std::make_unique<T>(std::forward<Arguments>(arguments)...), false));
    }

    /// The same for a child that starts inactive.
    template <class T = Node, class... Arguments>
    T& AddHidden(std::string childName, Arguments&&... arguments) {
        return static_cast<T&>(
            adopt(std::move(childName), std::make_unique<T>(std::forward<Arguments>(arguments)...), true));
    }

    /// Takes the node out of the tree. It is disabled at once, its handles read as none and its
    /// callbacks stop; it is told and freed at the end of the frame, so it may destroy itself.
    void Destroy();
    /// Last child first.
    void DestroyChildren();

    const std::string& Name() const { return name; }
    Node* Parent() const { return parent; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    bool IsWithin(const Node& ancestor) const;

    /// Follows a path of names such as "Rows/3/Buy", in which a number is a child's position.
    Node* Find(std::string_view path);
    /// The path from the scene's root.
    std::string Path() const;

    void SetActive(bool newActive);
    bool IsActive() const { return active; }
    /// Active, and so is everything above it in a running scene.
    bool IsActiveInScene() const;
    /// Active in the scene, and not part of a presented node that has been faded out altogether.
    bool IsOnScreen() const;

    const Pose& GetPose() const { return pose; }
    void SetOffset(Vec2 offset) { set(pose.offset, offset); }
    void SetScale(Vec2 scale) { set(pose.scale, scale); }
    void SetScale(float scale) { SetScale({scale, scale}); }
    void SetRotation(float degrees) { set(pose.rotation, degrees); }
    void SetTurn(float degrees) { set(pose.turn, degrees); }
    void SetAlpha(float alpha) { set(pose.alpha, alpha); }

    Tween& TweenOffset(Vec2 to, float seconds);
    Tween& TweenScale(Vec2 to, float seconds);
    Tween& TweenScale(float to, float seconds) { return TweenScale({to, to}, seconds); }
    Tween& TweenRotation(float to, float seconds);
    Tween& TweenTurn(float to, float seconds);
    Tween& TweenAlpha(float to, float seconds);

    /// A colour that a rule chooses, in place of the view's own.
    void SetColor(std::optional<Color> newColor) { set(color, newColor); }
    const std::optional<Color>& GetColor() const { return color; }

    /// Where the node is on the screen; a fixed box in the middle when nothing shows it.
    Rect Bounds() const;

    /// Names the file under scenes/ that shows this node, such as "events/DuelMap", for a Slot to load.
    void SetLayout(std::string newLayout) { set(layout, std::move(newLayout)); }
    const std::string& Layout() const { return layout; }
    /// Shows the node over the whole screen whenever it is active, wherever it is in the tree.
    void Present(std::string newLayout, Layer newLayer);
    std::optional<Layer> PresentedLayer() const { return layer; }
    /// The presented node that this one is shown as part of, if any.
    const Node* Presenter() const { return layer ? this : parent ? parent->Presenter() : nullptr; }
    /// Puts a presented node in front of the others of its layer.
    void BringToFront();
    /// Whether this presented node stops a tap that is meant for something behind it.
    virtual bool Covers(const Node& behind) const;

    /// The widget's kind, its text and its state, as the scenario runner shows them. Plain nodes have no kind.
    virtual std::string_view Kind() const { return ""; }
    virtual std::string Caption() const { return ""; }
    virtual std::string State() const { return ""; }

    void Attach(View& view) { views.push_back(&view); }
    void Detach(View& view) { std::erase(views, &view); }
    const std::vector<View*>& Views() const { return views; }

protected:
    /// Stores a value that views show.
    template <class Field, class Value>
    bool set(Field& field, Value&& value) {
        if (field == value) return false;
        field = std::forward<Value>(value);
        changed();
        return true;
    }
    void changed();
    /// The up-to-date view, or nothing.
    View* syncedView() const;

private:
    friend class App;
    friend class Component;

    virtual Component* asComponent() { return nullptr; }
    Node& adopt(std::string childName, std::unique_ptr<Node> child, bool hidden);
    Node* findChild(std::string_view childName) const;
    void childrenChanged();
    template <class Value>
    Tween& tweenPose(Value Pose::*member, Value to, float seconds);

    void enterScene();
    void markInScene();
    void leaveScene();
    void refreshComponents();
    /// Children before their parent, so that a component's parts are ready before it is.
    void collectComponents(std::vector<Component*>& found, bool onlyActive);

    std::string name;
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<View*> views;
    Pose pose;
    std::optional<Color> color;
    std::string layout;
    std::optional<Layer> layer;
    bool active = true;
    bool inScene = false;
    bool holdsComponents = false;
};

}  // namespace engine
