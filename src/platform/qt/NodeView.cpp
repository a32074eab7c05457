/*
 * Ties QML items to game nodes and carries data both ways. Once its QML is complete, a view
 * resolves after the views above it: lookUp finds the node and bind attaches to it. A change in
 * the node only marks the view dirty and asks the stage for a later Refresh, which copies the
 * state, lets dependent views look again and applies the pose. The player's doings go back to the
 * node by way of the stage.
 */
#include "platform/qt/NodeView.h"

#include "engine/App.h"
#include "engine/Widgets.h"
#include "engine/widgets/VideoPlayer.h"
#include "platform/qt/Stage.h"

#include <QMatrix4x4>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlInfo>
#include <QtMath>

namespace platform {

/// Applies a node's pose on top of the place that the layout has given its view.
class PoseTransform : public QQuickTransform {
public:
    explicit PoseTransform(QQuickItem& item) : QQuickTransform(&item), item(item) { appendToItem(&item); }

    void Set(const engine::Pose& newPose) {
        if (std::exchange(pose, newPose) != newPose) update();
    }
    using QQuickTransform::update;

    void applyTo(QMatrix4x4* matrix) const override {
        // The step written last acts on a point first: the centre goes to the origin, is scaled
        // and rotated about it, then goes back with the offset added. In an item of 100 by 40 with
        // offset (10, 0), the centre (50, 20) lands on (60, 20).
        const QVector3D centre(QPointF(item.width() / 2, item.height() / 2));
        matrix->translate(centre + QVector3D(pose.offset.x, pose.offset.y, 0));
        matrix->rotate(pose.rotation, 0, 0, 1);
        // A turn is drawn as a narrowing: 60 degrees halves the width, 90 leaves none and 180
        // gives it back in full, unmirrored.
        matrix->scale(pose.scale.x * std::abs(std::cos(qDegreesToRadians(pose.turn))), pose.scale.y);
        matrix->translate(-centre);
    }

private:
    QQuickItem& item;
    engine::Pose pose;
};

NodeView::NodeView(QQuickItem* parent) : QQuickItem(parent), stage(Stage::Current()) {
    // The state is a member of this view, so the QML engine must not delete it.
    QQmlEngine::setObjectOwnership(&nodeState, QQmlEngine::CppOwnership);
    connect(this, &NodeView::nameChanged, this, [this] {
        if (resolved) bind(lookUp());
    });
}

NodeView::~NodeView() {
    if (shown) shown->Detach(*this);
}

void NodeView::ShowNode(engine::Node& presented) {
    isRoot = true;
    // Keeps componentComplete from looking for a node by name.
    resolved = true;
    bind(&presented);
}

void NodeView::componentComplete() {
    QQuickItem::componentComplete();
    noteSizing();
    resolve();
}

void NodeView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // The pose turns about the centre, which moves with the size.
    if (transform) transform->update();
    noteSizing();
}

void NodeView::noteSizing() {
    if (hasWidth == widthValid() && hasHeight == heightValid()) return;
    hasWidth = widthValid();
    hasHeight = heightValid();
    emit sizingChanged();
}

QAbstractItemModel* NodeView::childModel() {
    if (!model) {
        // From here on, nameless views below find their nodes by row instead of showing this
        // view's own node.
        model = std::make_unique<ChildModel>();
        QQmlEngine::setObjectOwnership(model.get(), QQmlEngine::CppOwnership);
        model->Follow(shown);
    }
    return model.get();
}

NodeView* NodeView::viewAbove() const {
    for (QQuickItem* item = parentItem(); item; item = item->parentItem()) {
        if (auto* view = qobject_cast<NodeView*>(item)) return view;
    }
    return nullptr;
}

NodeView* NodeView::scope() const {
    NodeView* above = viewAbove();
    while (above && above->passThrough) above = above->viewAbove();
    return above;
}

void NodeView::resolve() {
    if (std::exchange(resolved, true)) return;
    // QML completes items in no useful order.
    if (NodeView* above = viewAbove()) above->resolve();
    if (NodeView* through = scope()) {
        // Drops views destroyed since, or the list would grow as delegates come and go.
        through->dependants.removeAll(nullptr);
        through->dependants.append(this);
    }
    if (name.contains('/')) stage.WatchPath(*this);

    bind(lookUp());
    // With nothing found, bind saw null in place of null and returned early, so the view is
    // refreshed here to hide it.
    if (shown) return;
    Refresh();
    // Warns only where the views above have their nodes; otherwise one absent node would bring a
    // warning for each name beneath it.
    const bool scopeHasNode = scope() && scope()->shown && viewAbove()->shown;
    if (!optional && !name.isEmpty() && scopeHasNode) qmlWarning(this) << "There is no widget named " << name;
}

engine::Node* NodeView::lookUp() {
    if (isRoot) return shown;
    const std::string path = name.toStdString();
    if (path.starts_with('/')) return stage.Game() ? stage.Game()->Find(path.substr(1)) : nullptr;

    const NodeView* through = scope();
    if (!through || !through->shown) return nullptr;
    if (!path.empty()) return through->shown->Find(path);
    isAlias = !through->model;
    if (isAlias) return through->shown;
    const QVariant key = qmlContext(this)->contextProperty(ChildModel::KEY_ROLE);
    return key.isValid() ? through->model->NodeOf(key.toInt()) : nullptr;
}

void NodeView::bind(engine::Node* found) {
    if (found == shown) return;
    // The old node is left before the new one is joined, so that only the node shown reports to
    // this view.
    if (shown) shown->Detach(*this);
    shown = found;
    if (shown) shown->Attach(*this);
    childrenDirty = true;
    Refresh();
}

void NodeView::Refresh() {
    // Cleared first, so that a change during the refresh asks for another.
    dirty = false;
    if (shown) {
        nodeState.Read(*shown, stage.Art());
    } else {
        nodeState.ReadNothing();
    }
    if (std::exchange(childrenDirty, false)) {
        if (model) model->Follow(shown);
        // The loop walks a copy in case rebinding alters the list, and a QPointer reads null for a
        // view destroyed meanwhile.
        for (const QPointer<NodeView>& dependant : QList(dependants)) {
            if (dependant) dependant->Rebind();
        }
    }
    // An alias sits inside a view that has applied the same pose; twice over, an alpha of 0.5
    // would show as 0.25.
    if (!isAlias) applyPose();
    if (dynamic_cast<engine::Animator*>(shown)) stage.TriggerLater(*this);
}

void NodeView::PassOnTriggers() {
    auto* animator = dynamic_cast<engine::Animator*>(shown);
    if (!animator) return;
    for (const std::string& trigger : animator->TakeTriggers()) {
        // One view takes the triggers on behalf of all the animator's views. The cast relies on
        // each of them being a NodeView.
        for (engine::View* view : std::vector(animator->Views())) {
            emit static_cast<NodeView*>(view)->triggered(QString::fromStdString(trigger));
        }
    }
}

void NodeView::applyPose() {
    setVisible(shown && shown->IsActive() && (!isRoot || shown->IsOnScreen()));
    if (!shown) return;
    engine::Pose pose = shown->GetPose();
    // The item's opacity takes over the alpha, which is reset to 1, so a node that only fades
    // needs no transform.
    setOpacity(std::exchange(pose.alpha, 1));
    if (!transform && pose != engine::Pose()) transform = new PoseTransform(*this);
    // Once made, the transform stays, and a default pose puts the view back in place.
    if (transform) transform->Set(pose);
}

bool NodeView::MakesViewsOnDemand() const {
    return scroller && scroller->inherits("QQuickItemView");
}

template <class Widget, class Act>
void NodeView::act(Act action) {
    // Does nothing without a node or with one of another type. The action is captured by
    // reference, so it has to run before Act returns.
    if (auto* widget = dynamic_cast<Widget*>(shown)) stage.Act([&] { action(*widget); });
}

void NodeView::press() {
    act<engine::Control>([this](auto& control) { stage.Hold(control); });
}

void NodeView::release() {
    stage.LetGo();
}

void NodeView::leave() {
    act<engine::Control>([](auto& control) { control.PointerLeave(); });
}

void NodeView::click() {
    act<engine::Control>([](auto& control) { control.Click(); });
}

void NodeView::FinishVideo() {
    act<engine::VideoPlayer>([](auto& video) { video.Finish(); });
}

void NodeView::slide(qreal value) {
    auto* slider = dynamic_cast<engine::Slider*>(shown);
    // Captured by value, so the action does not depend on this call still running.
    if (slider) stage.Follow([slider, value] { slider->Drag(static_cast<float>(value)); });
}

void NodeView::type(const QString& text) {
    act<engine::InputField>([&text](auto& field) { field.Type(text.toStdString()); });
}

void NodeView::NodeChanged() {
    if (!std::exchange(dirty, true)) stage.RefreshLater(*this);
}

void NodeView::ChildrenChanged() {
    childrenDirty = true;
    NodeChanged();
}

void NodeView::NodeGone() {
    shown = nullptr;
    ChildrenChanged();
}

engine::Rect NodeView::Bounds() {
    stage.LayOut();
    const QRectF box = mapRectToItem(&stage.Canvas(), boundingRect());
    return {static_cast<float>(box.x()), static_cast<float>(box.y()), static_cast<float>(box.width()),
            static_cast<float>(box.height())};
}

std::optional<engine::ScrollExtent> NodeView::Extent() {
    if (!scroller) return std::nullopt;
    stage.LayOut();
    const auto read = [this](const char* property) { return scroller->property(property).toFloat(); };
    // A list's content need not start at 0: with originY at -200 and contentY at 100, the offset
    // is 300.
    return engine::ScrollExtent{read("contentY") - read("originY"), read("contentHeight"), read("height")};
}

void NodeView::ScrollTo(float offset) {
    const std::optional<engine::ScrollExtent> extent = Extent();
    if (!extent) return;
    // With content of 1000 in a viewport of 400 the range is 0 to 600; shorter content stays at 0.
    offset = std::clamp(offset, 0.0f, std::max(extent->content - extent->viewport, 0.0f));
    // A flick still under way would carry the content on from the new place.
    QMetaObject::invokeMethod(scroller, "cancelFlick");
    scroller->setProperty("contentY", scroller->property("originY").toReal() + offset);
}

void NodeView::Reveal(const engine::Node& descendant) {
    if (!Extent()) return;
    // The descendant may have no view to measure yet, so the list is first moved to its row and
    // laid out.
    if (MakesViewsOnDemand()) {
        constexpr int CONTAIN = 4;
        QMetaObject::invokeMethod(scroller, "positionViewAtIndex", Q_ARG(int, model->RowOf(descendant)),
                                  Q_ARG(int, CONTAIN));
        stage.LayOut();
    }
    if (descendant.Views().empty()) return;
    const engine::Rect window = Bounds();
    const engine::Rect target = descendant.Bounds();
    // For a window from 100 to 500, a target from 550 to 650 gives above 450 and below 150, so it
    // scrolls by 150. One from 150 to 750 is too tall to fit: below is 250, held to 50, which
    // brings its top to the window's. A target wholly inside gives 0.
    const float above = target.y - window.y;
    const float below = target.y + target.height - (window.y + window.height);
    ScrollTo(Extent()->offset + (above < 0 ? above : std::clamp(below, 0.0f, above)));
}

}  // namespace platform
