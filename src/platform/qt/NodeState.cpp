/*
 * Copies a game node into the values that QML binds to. Read takes what nodes have in common, then
 * follows the one branch that suits the node's type: text, animator, image or, failing those,
 * control. Values bound for QML go through update, which signals only a difference, so an
 * unchanged node wakes no binding. A text's font size has two sources, the node's factor and the
 * size its view gives, and is worked out again when either arrives.
 */
#include "platform/qt/NodeState.h"

#include "engine/Widgets.h"
#include "platform/qt/Markup.h"
#include "platform/qt/Pictures.h"

namespace platform {
namespace {

/// 0 leaves it to the view.
int alignmentOf(engine::TextStyle::Align align) {
    switch (align) {
        case engine::TextStyle::Align::Left: return Qt::AlignLeft;
        case engine::TextStyle::Align::Centre: return Qt::AlignHCenter;
        case engine::TextStyle::Align::Right: return Qt::AlignRight;
        default: return 0;
    }
}

// For a std::string both overloads match and the plain one wins over the template; other types go
// into the QVariant as they are.
struct ToVariant {
    QVariant operator()(const std::string& text) const { return QString::fromStdString(text); }
    QVariant operator()(auto number) const { return number; }
};

}  // namespace

template <class Value>
void NodeState::update(Value& field, const std::type_identity_t<Value>& fresh, void (NodeState::*changed)()) {
    if (field == fresh) return;
    // The field is set before the signal, so a handler that runs at once reads the new value.
    field = fresh;
    emit(this->*changed)();
}

void NodeState::Read(const engine::Node& node, Pictures& pictures) {
    // Inactive children are left out: of three children with one inactive, the count is 2.
    const auto activeChildren = std::ranges::count_if(node.Children(), &engine::Node::IsActive);
    update(count, static_cast<int>(activeChildren), &NodeState::countChanged);
    update(layout, QString::fromStdString(node.Layout()), &NodeState::layoutChanged);

    // A node without a colour reads as the default one, and hasColor tells the two cases apart.
    const engine::Color tint = node.GetColor().value_or(engine::Color());
    update(color, QColor::fromRgbF(tint.r, tint.g, tint.b, tint.a), &NodeState::colorChanged);
    update(hasColor, node.GetColor().has_value(), &NodeState::colorChanged);

    if (node.Kind() == "video") update(text, QString::fromStdString(node.Caption()), &NodeState::textChanged);
    if (const auto* label = dynamic_cast<const engine::Text*>(&node)) {
        readText(*label);
    } else if (const auto* animator = dynamic_cast<const engine::Animator*>(&node)) {
        readParameters(*animator);
    } else if (const auto* image = dynamic_cast<const engine::Image*>(&node)) {
        // The address is made anew only for a different sprite, since UrlOf may have to hash the
        // whole picture.
        if (std::exchange(sprite, image->GetSprite()) != image->GetSprite()) {
            update(source, pictures.UrlOf(sprite), &NodeState::sourceChanged);
        }
        readControl(node);
    }
    // Last, so that a view that appears on this signal finds the other values up to date.
    update(active, node.IsActive(), &NodeState::activeChanged);
}

void NodeState::ReadNothing() {
    // The other values stay as they were last read.
    update(active, false, &NodeState::activeChanged);
}

void NodeState::setDesignedSize(qreal size) {
    designed = size;
    fitSize();
}

void NodeState::fitSize() {
    update(fontSize, engine::PixelSize(sizeFactor, static_cast<float>(designed)), &NodeState::styleChanged);
}

void NodeState::readText(const engine::Text& node) {
    const engine::TextStyle& style = node.Style();
    update(font, QString::fromStdString(style.font), &NodeState::styleChanged);
    sizeFactor = style.sizeFactor;
    fitSize();
    update(lineSpacing, style.lineSpacing, &NodeState::styleChanged);
    update(align, alignmentOf(style.align), &NodeState::styleChanged);
    update(rightToLeft, style.rightToLeft, &NodeState::styleChanged);

    // In this order, so that a stranger's words are never read as markup, even for a moment.
    const bool needsStyling = NeedsStyling(node);
    // From a tagged text to a literal "<b>", styled turns false and then the text comes; the other
    // way round, the escaped text comes first and styled turns true after it.
    if (!needsStyling) update(styled, false, &NodeState::styledChanged);
    update(text, needsStyling ? ToStyledText(node) : QString::fromStdString(node.GetText()), &NodeState::textChanged);
    update(styled, needsStyling, &NodeState::styledChanged);
}

void NodeState::readControl(const engine::Node& node) {
    if (const auto* control = dynamic_cast<const engine::Control*>(&node)) {
        update(interactable, control->IsInteractable(), &NodeState::interactableChanged);
    }
    if (const auto* slider = dynamic_cast<const engine::Slider*>(&node)) {
        update(value, slider->Value(), &NodeState::valueChanged);
    } else if (const auto* toggle = dynamic_cast<const engine::Toggle*>(&node)) {
        update(on, toggle->IsOn(), &NodeState::valueChanged);
    } else if (const auto* field = dynamic_cast<const engine::InputField*>(&node)) {
        update(limit, field->GetOptions().limit, &NodeState::styleChanged);
        update(password, field->GetOptions().password, &NodeState::styleChanged);
        update(text, QString::fromStdString(field->GetText()), &NodeState::textChanged);
    }
}

void NodeState::readParameters(const engine::Animator& node) {
    QVariantMap fresh;
    for (const auto& [name, parameter] : node.GetParameters()) {
        fresh.insert(QString::fromStdString(name), std::visit(ToVariant(), parameter));
    }
    // The map is compared as a whole, so several changed parameters give one signal.
    update(params, fresh, &NodeState::paramsChanged);
}

}  // namespace platform
