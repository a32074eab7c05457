#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

using PreferenceValue = std::variant<std::int64_t, double, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

/// Where preferences are kept between runs.
class PreferenceStore {
public:
    struct Contents {
        PreferenceValues values;
        /// The store could not be read, has been put aside, and starts empty.
        bool wasUnreadable = false;
    };

    virtual ~PreferenceStore() = default;
    virtual Contents Load() = 0;
    /// Stores these keys as `values` has them, or lacks them: all or none. Throws when it cannot. True when the
    /// store was found damaged on the way, put aside, and made anew from `values`.
    virtual bool Save(const PreferenceValues& values, const std::set<std::string>& keys) = 0;
};

/// What the player is told of. A store that was unreadable at launch has lost its contents; one that
/// shows its damage only in writing is made anew from what had been read, and has lost nothing.
enum class StorageProblem { WasUnreadable, WasRemade, WriteFailed };

/// Small values by key. A write is on disk when it returns; one that fails is kept in memory and
/// tried again with the next. Reading a key as another type than it has gives the fall-back.
class Preferences {
public:
    explicit Preferences(PreferenceStore& store);

    bool HasKey(std::string_view key) const { return values.contains(key); }
    int GetInt(std::string_view key, int fallback = 0) const;
    std::int64_t GetLong(std::string_view key, std::int64_t fallback = 0) const;
    bool GetBool(std::string_view key, bool fallback = false) const { return GetLong(key, fallback) != 0; }
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string fallback = "") const;
    const PreferenceValues& All() const { return values; }

    void SetInt(std::string_view key, int value) { SetLong(key, value); }
    void SetLong(std::string_view key, std::int64_t value) { put(key, value); }
    void SetBool(std::string_view key, bool value) { SetLong(key, value); }
    void SetFloat(std::string_view key, float value) { put(key, double{value}); }
    void SetString(std::string_view key, std::string value) { put(key, std::move(value)); }
    void DeleteKey(std::string_view key);
    /// In one step, so that a crash cannot come between deleting and putting back.
    void DeleteAllExcept(const std::vector<std::string_view>& spared);

    /// Whether everything written so far has reached the disk.
    bool IsSaved() const { return unsaved.empty(); }
    /// Something that the player must be told, once. A run of failed writes counts as one problem.
    std::optional<StorageProblem> TakeProblem();

private:
    template <class Value>
    const Value* find(std::string_view key) const;
    void put(std::string_view key, PreferenceValue value);
    void save();

    PreferenceStore& store;
    PreferenceValues values;
    std::set<std::string> unsaved;
    std::vector<StorageProblem> problems;
    bool failing = false;
};

/// The running App's.
Preferences& Prefs();

}  // namespace engine
