#pragma once

#include "engine/Node.h"

namespace game::ObjectFind {

/// The first node of that name among `parent` and all below it, active or not, depth first.
inline engine::Node* FindObject(engine::Node& parent, std::string_view name) {
    if (parent.Name() == name) return &parent;
    for (const auto& child : parent.Children()) {
        if (engine::Node* found = FindObject(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace game::ObjectFind
