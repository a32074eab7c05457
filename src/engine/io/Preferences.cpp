/*
 * Keeps all preferences in a map that is read from the store once, at construction; the getters
 * look only at that map. Setting and deleting change the map, note the key in `unsaved` and end in
 * save(), which hands the store both. Keys leave `unsaved` only after a save that did not throw,
 * so a failed write is tried again by the next call, even one that changes nothing. Problems wait
 * in a queue until TakeProblem hands them out, oldest first.
 */
#include "engine/io/Preferences.h"

#include "engine/App.h"

#include <utility>

namespace engine {

Preferences::Preferences(PreferenceStore& store) : store(store) {
    PreferenceStore::Contents contents = store.Load();
    values = std::move(contents.values);
    if (contents.wasUnreadable) problems.push_back(StorageProblem::WasUnreadable);
}

template <class Value>
const Value* Preferences::find(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<Value>(&found->second);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const std::int64_t value = GetLong(key, fallback);
    // A stored 3000000000 does not fit a 32-bit int, so the caller gets the fallback and not a
    // truncated number.
    return std::in_range<int>(value) ? static_cast<int>(value) : fallback;
}

std::int64_t Preferences::GetLong(std::string_view key, std::int64_t fallback) const {
    const auto* value = find<std::int64_t>(key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const auto* value = find<double>(key);
    return value ? static_cast<float>(*value) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string fallback) const {
    const auto* value = find<std::string>(key);
    if (value) return *value;
    return fallback;
}

void Preferences::DeleteKey(std::string_view key) {
    if (values.erase(std::string(key)) > 0) unsaved.emplace(key);
    save();
}

void Preferences::DeleteAllExcept(const std::vector<std::string_view>& spared) {
    // The keys are noted before they are erased, because afterwards the map no longer knows which
    // ones went.
    for (const auto& [key, value] : values) {
        if (std::ranges::find(spared, key) == spared.end()) unsaved.insert(key);
    }
    std::erase_if(values, [&](const auto& entry) { return std::ranges::find(spared, entry.first) == spared.end(); });
    save();
}

std::optional<StorageProblem> Preferences::TakeProblem() {
    if (problems.empty()) return std::nullopt;
    const StorageProblem first = problems.front();
    problems.erase(problems.begin());
    return first;
}

void Preferences::put(std::string_view key, PreferenceValue value) {
    const auto found = values.find(key);
    // An equal value of the same type is not marked for writing, but save() below still retries
    // earlier failures.
    if (found == values.end() || found->second != value) {
        values.insert_or_assign(std::string(key), std::move(value));
        unsaved.emplace(key);
    }
    save();
}

void Preferences::save() {
    if (unsaved.empty()) return;
    try {
        if (store.Save(values, unsaved)) problems.push_back(StorageProblem::WasRemade);
        unsaved.clear();
        failing = false;
    } catch (const std::exception& error) {
        // Only the first failure in a row is logged and queued; a save that succeeds ends the row.
        if (std::exchange(failing, true)) return;
        LogError("Preferences could not be saved: {}", error.what());
        problems.push_back(StorageProblem::WriteFailed);
    }
}

Preferences& Prefs() {
    return App::Current().Outside().preferences;
}

}  // namespace engine
