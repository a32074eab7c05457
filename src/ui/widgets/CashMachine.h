#pragma once

#include "engine/Widgets.h"
#include "ui/text/Label.h"

#include <array>

namespace game {

/// One wheel of the cash display: a strip of the ten digits, moved so that one shows.
class NumberLine : public engine::Node {
public:
    static constexpr float DIGIT_HEIGHT = 100;

    NumberLine() { strip.SetText("0123456789"); }

    void SetTarget(int target);
    int Value() const { return val; }

private:
    /// The view stacks its characters. It is a Label so that they are the language's own digits.
    Label& strip = Add<Label>("Strip");
    int val = 0;
};

/// The letters after the cash, which slide away behind the wheels and come back changed.
class SuffixLabel : public engine::Node {
public:
    void setSuffix(std::string_view newSuffix);
    const std::string& Target() const { return targetSuffix; }

private:
    Label& label = Add<Label>("Label");
    std::string targetSuffix;
};

/// The player's cash, on rolling wheels like a till's.
class CashMachine : public engine::Component, public engine::Singleton<CashMachine> {
public:
    CashMachine();

    /// Takes a text such as "7.25 k" or "5.00". Throws std::invalid_argument on any other kind.
    void SetAmount(std::string_view amount);

    std::string_view Kind() const override { return "cash"; }
    /// What the wheels are turning to, as "007.25 k".
    std::string Caption() const override;

    /// The coin beside the wheels, which an event replaces with its own.
    engine::Image& icon = Add<engine::Image>("Icon", "icons/cash");

private:
    /// From the hundreds to the hundredths.
    std::array<NumberLine*, 5> wheels{};
    SuffixLabel& suffix = Add<SuffixLabel>("Suffix");
};

}  // namespace game
