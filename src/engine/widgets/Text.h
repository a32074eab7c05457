#pragma once

#include "engine/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

/// What the language asks of a text, on top of the size and place that its view gives it.
struct TextStyle {
    enum class Align { AsLaidOut, Left, Centre, Right };

    /// A font family; empty for the theme's.
    std::string font;
    float sizeFactor = 1;
    float lineSpacing = 1;
    Align align = Align::AsLaidOut;
    /// Draws the characters from the right. Either way they are drawn in the order given.
    bool rightToLeft = false;

    bool operator==(const TextStyle&) const = default;
};

/// The whole pixels to draw a text at that is laid out at `designedSize`. The product is taken in
/// float, so that nine tenths of 20 are 18 and not 17.
inline int PixelSize(float sizeFactor, float designedSize) {
    return std::max(1, static_cast<int>(std::floor(sizeFactor * designedSize)));
}

/// A piece of text. It may hold <b>, <i>, <u>, <color=#rrggbb> and <size=80%> tags and line breaks.
class Text : public Node {
public:
    Text() = default;
    explicit Text(std::string text) : text(std::move(text)) {}

    void SetText(std::string newText) { write(std::move(newText), false); }
    /// For words that are not ours, such as a player's name: tags are shown, not obeyed.
    void SetLiteral(std::string newText) { write(std::move(newText), true); }
    const std::string& GetText() const { return text; }
    bool IsLiteral() const { return literal; }

    void SetStyle(TextStyle newStyle) { set(style, std::move(newStyle)); }
    const TextStyle& Style() const { return style; }

    std::string_view Kind() const override { return "text"; }
    std::string Caption() const override { return text; }

protected:
    /// Every write passes through here.
    virtual void write(std::string newText, bool asLiteral) {
        set(text, std::move(newText));
        set(literal, asLiteral);
    }

private:
    std::string text;
    TextStyle style;
    bool literal = false;
};

}  // namespace engine
