#pragma once

#include "engine/Json.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fuzz {

inline const std::string BUNDLE_FOLDER = "host/DustvaleAssets/AssetBundles_6000_0/Android/";

/// One way by which outside bytes get into the game or its server. A target is kept for many inputs,
/// since a launch takes far longer than an input does.
class Target {
public:
    virtual ~Target() = default;

    /// Honest inputs to start from, made by the game itself so that they never go out of date.
    virtual std::vector<std::string> Seeds() = 0;
    /// Throws, or trips a sanitizer, when the input has found a fault.
    virtual void Run(const std::string& input) = 0;
};

std::unique_ptr<Target> MakeRecordTarget();
std::unique_ptr<Target> MakeReplyTarget();
std::unique_ptr<Target> MakeBundleTarget();
std::unique_ptr<Target> MakeEventTarget();
std::unique_ptr<Target> MakeRightToLeftTarget();
std::unique_ptr<Target> MakeServerTarget();

inline std::optional<engine::Json> TryToParse(std::string_view text) {
    try {
        return engine::ParseJson(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace fuzz
