#pragma once

#include <algorithm>
#include <list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace game {

/// A small map by name that keeps its entries in the order in which they were added, as the saved
/// record does. A reference to a value lasts until that entry is erased.
template <class Value>
class OrderedMap {
public:
    using Entry = std::pair<std::string, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> first) : entries(first) {}

    /// Nothing when there is no such entry.
    const Value* Find(std::string_view key) const {
        const auto found = std::ranges::find(entries, key, &Entry::first);
        return found == entries.end() ? nullptr : &found->second;
    }
    Value* Find(std::string_view key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    bool contains(std::string_view key) const { return Find(key) != nullptr; }

    /// Throws when there is no such entry.
    const Value& at(std::string_view key) const {
        if (const Value* value = Find(key)) return *value;
        throw std::out_of_range("The record has no \"" + std::string(key) + '"');
    }
    Value& at(std::string_view key) { return const_cast<Value&>(std::as_const(*this).at(key)); }

    /// Adds a new value at the end when there is none.
    Value& operator[](std::string_view key) {
        Value* value = Find(key);
        return value ? *value : entries.emplace_back(key, Value{}).second;
    }
    void erase(std::string_view key) {
        entries.remove_if([key](const Entry& entry) { return entry.first == key; });
    }

    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    bool operator==(const OrderedMap&) const = default;

private:
    std::list<Entry> entries;
};

}  // namespace game
