#pragma once

#include "engine/Node.h"

#include <QAbstractListModel>

namespace platform {

/// A node's active children, as the model of a list's view. A child that stays keeps its view.
class ChildModel : public QAbstractListModel {
public:
    /// The role by which a delegate finds its node.
    static constexpr const char* KEY_ROLE = "nodeKey";

    void Follow(const engine::Node* parent);
    engine::Node* NodeOf(int key) const;
    /// The row of the child that holds this node, or -1.
    int RowOf(const engine::Node& descendant) const;

    int rowCount(const QModelIndex& = {}) const override { return static_cast<int>(rows.size()); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, KEY_ROLE}}; }

private:
    struct Row {
        int key;
        engine::Handle<engine::Node> node;
    };

    void removeAllBut(const std::vector<engine::Node*>& wanted);
    int placeAt(int row, const std::vector<engine::Node*>& wanted);
    int find(const engine::Node* node, int from) const;

    std::vector<Row> rows;
    int nextKey = 0;
};

}  // namespace platform
