#pragma once

#include "engine/View.h"
#include "platform/qt/ChildModel.h"
#include "platform/qt/NodeState.h"

#include <QPointer>
#include <QQuickItem>

namespace platform {

class PoseTransform;
class Stage;

/// The one adapter between the game's nodes and QML; every item of the kit that has a `name` is one.
///
/// It finds its node from the nearest NodeView above it: by name; as a list's delegate, by its
/// row; or, with neither, it shows that same node. It then follows the node's activity and pose,
/// offers its state as `node`, and passes the player's doings back.
class NodeView : public QQuickItem, public engine::View {
    Q_OBJECT
    Q_PROPERTY(QString name MEMBER name NOTIFY nameChanged)
    Q_PROPERTY(bool optional MEMBER optional)
    Q_PROPERTY(bool passThrough MEMBER passThrough)
    /// Whether the layout has given it that size, as opposed to its taking its content's.
    Q_PROPERTY(bool hasWidth MEMBER hasWidth NOTIFY sizingChanged)
    Q_PROPERTY(bool hasHeight MEMBER hasHeight NOTIFY sizingChanged)
    Q_PROPERTY(platform::NodeState* node READ state CONSTANT)
    /// Reading this makes the view a list, whose delegates are to be made from it.
    Q_PROPERTY(QAbstractItemModel* childModel READ childModel CONSTANT)
    /// The Flickable, in a view that scrolls. If it can position itself at an index, it makes views on demand.
    Q_PROPERTY(QQuickItem* scroller MEMBER scroller)

public:
    explicit NodeView(QQuickItem* parent = nullptr);
    ~NodeView() override;

    /// For the view of a presented node, which has none above it.
    void ShowNode(engine::Node& presented);
    void Refresh();
    /// Looks for its node again, which may have come, gone or been replaced.
    void Rebind() { bind(lookUp()); }
    void PassOnTriggers();
    bool MakesViewsOnDemand() const;
    const engine::Node* ShownNode() const { return shown; }
    void FinishVideo();

    Q_INVOKABLE void press();
    Q_INVOKABLE void release();
    /// The finger that pressed it has slid off.
    Q_INVOKABLE void leave();
    Q_INVOKABLE void click();
    Q_INVOKABLE void slide(qreal value);
    Q_INVOKABLE void type(const QString& text);

    void NodeChanged() override;
    void ChildrenChanged() override;
    void NodeGone() override;
    engine::Rect Bounds() override;
    std::optional<engine::ScrollExtent> Extent() override;
    void ScrollTo(float offset) override;
    void Reveal(const engine::Node& descendant) override;

signals:
    void nameChanged();
    void sizingChanged();
    void triggered(const QString& trigger);

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    NodeState* state() { return &nodeState; }
    QAbstractItemModel* childModel();

    NodeView* viewAbove() const;
    NodeView* scope() const;
    void resolve();
    engine::Node* lookUp();
    void bind(engine::Node* found);
    void applyPose();
    void noteSizing();
    template <class Widget, class Act>
    void act(Act action);

    QString name;
    bool optional = false;
    bool passThrough = false;
    bool hasWidth = false;
    bool hasHeight = false;
    QQuickItem* scroller = nullptr;

    Stage& stage;
    engine::Node* shown = nullptr;
    NodeState nodeState;
    std::unique_ptr<ChildModel> model;
    PoseTransform* transform = nullptr;
    /// The views that found their nodes through this one.
    QList<QPointer<NodeView>> dependants;
    bool isRoot = false;
    /// It shows the same node as the view above it, which moves and hides them both.
    bool isAlias = false;
    bool resolved = false;
    bool dirty = false;
    bool childrenDirty = false;
};

}  // namespace platform
