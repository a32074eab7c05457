#pragma once

#include "engine/widgets/ScrollView.h"

#include <iterator>

namespace engine {

/// Children of one class, known by their position. Its view makes one view for each active child.
template <class Item, class Base = Node>
class List : public Base {
public:
    template <class Made = Item, class... Arguments>
    Made& Append(Arguments&&... arguments) {
        return this->template Add<Made>("", std::forward<Arguments>(arguments)...);
    }

    int Count() const { return static_cast<int>(this->Children().size()); }
    /// Throws when there is no such child.
    Item& operator[](int index) const { return static_cast<Item&>(*this->Children().at(index)); }

    /// Goes by position, so the list may grow or shrink during the loop.
    struct Cursor {
        const List* list;
        int index;

        Item& operator*() const { return (*list)[index]; }
        void operator++() { ++index; }
        bool operator==(std::default_sentinel_t) const { return index >= list->Count(); }
    };
    Cursor begin() const { return {this, 0}; }
    std::default_sentinel_t end() const { return {}; }
};

template <class Item>
using ScrollList = List<Item, ScrollView>;

}  // namespace engine
