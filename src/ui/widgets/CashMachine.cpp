/*
 * Shows an amount of cash on five rolling wheels, three before the point and two after, with a
 * sliding label for the suffix. SetAmount splits the text at its first space, turns the number
 * into one digit for each wheel and passes the rest to the label. Wheels and label move only when
 * their value changes.
 */
#include "ui/widgets/CashMachine.h"

#include <stdexcept>

namespace game {
namespace {

constexpr float ROLL_SECONDS = 0.5f;
constexpr float SUFFIX_HIDDEN_X = -80;
constexpr std::size_t WHOLE_DIGITS = 3;
constexpr std::size_t DECIMALS = 2;

/// One digit for each wheel.
std::string digitsOf(std::string_view number) {
    // Just under a thousand rounds up to one, but has no suffix yet.
    if (number.starts_with("1,000.00")) return "99999";

    const std::size_t point = number.find('.');
    // Pads the whole part with zeros and cuts the decimals without rounding, so 12.345 becomes
    // 01234. A number with no point, with over three whole digits or with fewer than two decimals,
    // such as 7.5, ends in the exception.
    if (point <= WHOLE_DIGITS && number.size() > point + DECIMALS) {
        std::string digits(WHOLE_DIGITS - point, '0');
        digits.append(number.substr(0, point)).append(number.substr(point + 1, DECIMALS));
        if (digits.find_first_not_of("0123456789") == digits.npos) return digits;
    }
    throw std::invalid_argument("Not an amount of cash: " + std::string(number));
}

}  // namespace

void NumberLine::SetTarget(int target) {
    if (std::exchange(val, target) == target) return;
    strip.CancelTweens();
    strip.TweenOffset({0, -DIGIT_HEIGHT * static_cast<float>(target)}, ROLL_SECONDS).SetEase(engine::Ease::OutQuart);
}

void SuffixLabel::setSuffix(std::string_view newSuffix) {
    if (newSuffix == targetSuffix) return;
    targetSuffix = newSuffix;
    label.CancelTweens();
    label.TweenOffset({SUFFIX_HIDDEN_X, 0}, ROLL_SECONDS).SetEase(engine::Ease::InOutBack).OnComplete([this] {
        // The text is changed only once the old one has slid away. An empty suffix stays out of
        // sight.
        label.SetText(targetSuffix);
        if (!targetSuffix.empty()) label.TweenOffset({}, ROLL_SECONDS).SetEase(engine::Ease::InOutBack);
    });
}

CashMachine::CashMachine() {
    SetLayout("ui/CashMachine");
    constexpr std::array NAMES{"Hundreds", "Tens", "Units", "Tenths", "Hundredths"};
    for (std::size_t place = 0; place < wheels.size(); ++place) wheels[place] = &Add<NumberLine>(NAMES[place]);
}

void CashMachine::SetAmount(std::string_view amount) {
    const std::size_t space = amount.find(' ');
    const std::string digits = digitsOf(amount.substr(0, space));
    for (std::size_t place = 0; place < wheels.size(); ++place) wheels[place]->SetTarget(digits[place] - '0');
    suffix.setSuffix(space == amount.npos ? "" : amount.substr(space + 1));
}

std::string CashMachine::Caption() const {
    std::string text;
    for (const NumberLine* wheel : wheels) text += std::to_string(wheel->Value());
    // Digits 0 1 2 3 4 read 012.34, since leading zeros are kept.
    text.insert(WHOLE_DIGITS, ".");
    return suffix.Target().empty() ? text : text + " " + suffix.Target();
}

}  // namespace game
