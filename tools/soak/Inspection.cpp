/*
 * Walks the nodes that are on show, and the player's record, and throws a script::Failure at the
 * first thing that should not be there. Texts are judged by what they display, and the record by a
 * walk through its nested types that is laid out at compile time. The walk over the nodes also
 * gathers the controls that can be worked at that moment. No state is kept between calls.
 */
#include "soak/Inspection.h"

#include "core/GameManager.h"
#include "core/record/RecordFields.h"
#include "core/saving/LocalSaves.h"
#include "engine/Strings.h"
#include "script/Playground.h"
#include "ui/text/Label.h"

namespace soak {
namespace {

template <class Visit>
void forEachShown(engine::Node& node, const Visit& visit) {
    // A hidden node ends the walk for its whole subtree, so an active child of an inactive parent
    // is not visited.
    if (!node.IsActive() || (node.PresentedLayer() && !node.IsOnScreen())) return;
    visit(node);
    for (const auto& child : node.Children()) forEachShown(*child, visit);
}

template <class Visit>
void forEachShown(engine::App& app, const Visit& visit) {
    forEachShown(app.Persistent(), visit);
    forEachShown(app.Scene(), visit);
}

// Catches a key that has no underscore, which the search in flawOf would let through: the raw
// English text of such a label is the key itself.
bool showsItsKey(const engine::Text& text) {
    const auto* label = dynamic_cast<const game::Label*>(&text);
    return label && !label->Key().empty() &&
           game::TranslationManager::Instance().GetEnglishTextRaw(label->Key()) == label->Key();
}

/// No text of ours has an underscore, and nearly every key has one.
const char* flawOf(const engine::Text& text) {
    const std::string& shown = text.GetText();
    // Looked for before the literal texts are let off, so a NaN in one of those is caught too.
    if (engine::Contains(shown, "NaN")) return "a NaN";
    if (text.IsLiteral()) return nullptr;
    if (engine::Contains(shown, "_") || showsItsKey(text)) return "a translation key";
    return engine::Contains(shown, "{0}") || engine::Contains(shown, "{1}") ? "an unfilled value" : nullptr;
}

// Elements and optional contents are reported under the key of the field that holds them. Only the
// fields of a nested record bring names of their own.
template <class Value>
void inspectValue(std::string_view key, const Value& value) {
    if constexpr (std::is_floating_point_v<Value>) {
        if (std::isnan(value)) throw script::Failure(fmt::format("The record's {} is a NaN", key));
    } else if constexpr (game::record::HasFields<Value>) {
        game::record::ForEachField(value, [](std::string_view name, const auto& field) { inspectValue(name, field); });
    } else if constexpr (requires { value.has_value(); }) {
        if (value) inspectValue(key, *value);
    } else if constexpr (requires { value.second; }) {
        // Of a pair, as in a map, only the second half is looked at.
        inspectValue(key, value.second);
    } else if constexpr (std::ranges::range<Value>) {
        // Integers cannot be NaN, and nor can the characters of a string, which count as integers
        // here.
        if constexpr (!std::is_integral_v<std::remove_cvref_t<decltype(*value.begin())>>) {
            for (const auto& element : value) inspectValue(key, element);
        }
    }
}

}  // namespace

void InspectScreen(engine::App& app) {
    forEachShown(app, [](const engine::Node& node) {
        if (node.Kind() != "text") return;
        if (const char* flaw = flawOf(static_cast<const engine::Text&>(node))) {
            throw script::Failure(fmt::format("{} shows {}: \"{}\"", node.Path(), flaw, node.Caption()));
        }
    });
}

void InspectRecord() {
    const game::GameManager* game = game::GameManager::TryInstance();
    if (!game) return;
    inspectValue("", game->progressData);
    if (game->progressData.gold < 0) throw script::Failure("The player is in debt of gold");
    if (game::LocalSaves::Instance().lockSaveForError) throw script::Failure("A record failed to load");
}

// The pointers are borrowed from the tree, so they are good only while its nodes live.
std::vector<engine::Control*> UsableControls(engine::App& app) {
    std::vector<engine::Control*> controls;
    forEachShown(app, [&](engine::Node& node) {
        if (node.Kind().empty() || node.Kind() == "text") return;
        auto* control = dynamic_cast<engine::Control*>(&node);
        if (control && control->CanBeUsed() && !app.CoverOf(*control)) controls.push_back(control);
    });
    return controls;
}

const engine::Node* FrontCover(engine::App& app) {
    return app.CoverOf(app.Scene());
}

}  // namespace soak
