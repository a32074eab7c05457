#pragma once

#include "engine/widgets/Control.h"

namespace engine {

/// A box to type in. A Text child named "Placeholder", if it has one, shows while it is empty.
class InputField : public Control {
public:
    struct Options {
        /// In characters.
        int limit = 200;
        bool password = false;
    };

    InputField() = default;
    explicit InputField(Options options) : options(options) {}

    /// Raises nothing: only the player's own change does.
    void SetText(std::string newText) { set(text, std::move(newText)); }
    const std::string& GetText() const { return text; }
    const Options& GetOptions() const { return options; }

    /// The player has changed the whole text to this.
    void Type(std::string typed);
    Event<const std::string&> ChangedEvent;

    std::string_view Kind() const override { return "input"; }
    std::string Caption() const override { return options.password ? std::string(text.size(), '*') : text; }

private:
    Options options;
    std::string text;
};

}  // namespace engine
