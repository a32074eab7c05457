/*
 * Turns the difference between the rows and a node's active children into removals, moves and
 * insertions, so that the children that stay keep their views. Follow() first drops the rows no
 * longer wanted, then settles the list from the top. Keys, not row numbers, tie a view to its
 * node, since rows shift.
 */
#include "platform/qt/ChildModel.h"

#include "engine/Maths.h"

#include <set>

namespace platform {

void ChildModel::Follow(const engine::Node* parent) {
    std::vector<engine::Node*> wanted;
    if (parent) {
        for (const auto& child : parent->Children()) {
            if (child->IsActive()) wanted.push_back(child.get());
        }
    }
    removeAllBut(wanted);
    // With rows A B C and wanted C D A, B is already gone here; C moves to the front, D is
    // inserted at 1, and A is then in place.
    for (int row = 0; row < std::ssize(wanted);) row += placeAt(row, wanted);
}

engine::Node* ChildModel::NodeOf(int key) const {
    const auto found = std::ranges::find(rows, key, &Row::key);
    return found == rows.end() ? nullptr : found->node.Get();
}

int ChildModel::RowOf(const engine::Node& descendant) const {
    const auto found =
        std::ranges::find_if(rows, [&](const Row& row) { return row.node && descendant.IsWithin(*row.node); });
    return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

QVariant ChildModel::data(const QModelIndex& index, int /*role*/) const {
    return engine::HasIndex(rows, index.row()) ? rows[index.row()].key : -1;
}

void ChildModel::removeAllBut(const std::vector<engine::Node*>& wanted) {
    const std::set<engine::Node*> kept(wanted.begin(), wanted.end());
    // Works from the end so that lower row numbers stay valid, and takes neighbours out as one
    // run: of A B C D with only A kept, rows 1 to 3 go together.
    for (int last = rowCount() - 1; last >= 0; --last) {
        int first = last + 1;
        while (first > 0 && !kept.contains(rows[first - 1].node.Get())) --first;
        if (first > last) continue;
        beginRemoveRows({}, first, last);
        rows.erase(rows.begin() + first, rows.begin() + last + 1);
        endRemoveRows();
        last = first;
    }
}

/// Brings the wanted child, or a run of new ones, to that row. Gives the number of rows settled.
int ChildModel::placeAt(int row, const std::vector<engine::Node*>& wanted) {
    if (const int from = find(wanted[row], row); from >= 0) {
        if (from != row) {
            beginMoveRows({}, from, from, {}, row);
            std::rotate(rows.begin() + row, rows.begin() + from, rows.begin() + from + 1);
            endMoveRows();
        }
        return 1;
    }
    std::vector<Row> fresh;
    for (int at = row; at < std::ssize(wanted) && find(wanted[at], row) < 0; ++at) {
        // Keys are not reused: a child that leaves and comes back gets a new key, and so counts as
        // a new row.
        fresh.push_back({nextKey++, wanted[at]});
    }
    // At least 1, as wanted[row] itself was not found, so the loop in Follow() always advances.
    const int count = static_cast<int>(fresh.size());
    beginInsertRows({}, row, row + count - 1);
    rows.insert(rows.begin() + row, fresh.begin(), fresh.end());
    endInsertRows();
    return count;
}

int ChildModel::find(const engine::Node* node, int from) const {
    for (int row = from; row < rowCount(); ++row) {
        if (rows[row].node.Get() == node) return row;
    }
    return -1;
}

}  // namespace platform
