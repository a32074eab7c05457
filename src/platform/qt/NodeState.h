/*
 * Holds the mirror of one node that QML bindings read, with a change signal for each group of
 * values. Read fills it from the node and keeps no pointer to that node, so later changes show
 * only after another Read. One value flows the other way: the view writes designedSize, which
 * together with sizeFactor gives fontSize.
 */
#pragma once

#include "engine/Node.h"

#include <QColor>
#include <QObject>
#include <QUrl>
#include <QVariantMap>

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace platform {

class Pictures;

/// What QML can read of any node. It is a copy, brought up to date once a frame, so that a binding
/// never runs in the middle of a rule.
class NodeState : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool active MEMBER active NOTIFY activeChanged)
    Q_PROPERTY(int count MEMBER count NOTIFY countChanged)
    Q_PROPERTY(QString layout MEMBER layout NOTIFY layoutChanged)
    Q_PROPERTY(bool hasColor MEMBER hasColor NOTIFY colorChanged)
    Q_PROPERTY(QColor color MEMBER color NOTIFY colorChanged)
    Q_PROPERTY(QString text MEMBER text NOTIFY textChanged)
    Q_PROPERTY(bool styled MEMBER styled NOTIFY styledChanged)
    Q_PROPERTY(QString font MEMBER font NOTIFY styleChanged)
    /// A text's size as laid out, which its view gives; `fontSize` is what it is drawn at.
    Q_PROPERTY(qreal designedSize READ designedSize WRITE setDesignedSize)
    Q_PROPERTY(int fontSize MEMBER fontSize NOTIFY styleChanged)
    Q_PROPERTY(qreal lineSpacing MEMBER lineSpacing NOTIFY styleChanged)
    Q_PROPERTY(int align MEMBER align NOTIFY styleChanged)
    Q_PROPERTY(bool rightToLeft MEMBER rightToLeft NOTIFY styleChanged)
    Q_PROPERTY(QUrl source MEMBER source NOTIFY sourceChanged)
    Q_PROPERTY(bool interactable MEMBER interactable NOTIFY interactableChanged)
    Q_PROPERTY(qreal value MEMBER value NOTIFY valueChanged)
    Q_PROPERTY(bool on MEMBER on NOTIFY valueChanged)
    Q_PROPERTY(bool password MEMBER password NOTIFY styleChanged)
    Q_PROPERTY(int limit MEMBER limit NOTIFY styleChanged)
    Q_PROPERTY(QVariantMap params MEMBER params NOTIFY paramsChanged)

public:
    void Read(const engine::Node& node, Pictures& pictures);
    void ReadNothing();

    qreal designedSize() const { return designed; }
    void setDesignedSize(qreal size);

signals:
    void activeChanged();
    void countChanged();
    void layoutChanged();
    void colorChanged();
    void textChanged();
    void styledChanged();
    // Shared by the font, its size, spacing, alignment, direction, password and limit, so one Read
    // can emit it several times.
    void styleChanged();
    void sourceChanged();
    void interactableChanged();
    void valueChanged();
    void paramsChanged();

private:
    // Value is deduced from the field alone, so a fresh value of another type converts to the
    // field's. The body is in the source file, which is enough while only that file calls it.
    template <class Value>
    void update(Value& field, const std::type_identity_t<Value>& fresh, void (NodeState::*changed)());
    void readText(const engine::Text& node);
    void fitSize();
    void readControl(const engine::Node& node);
    void readParameters(const engine::Animator& node);

    bool active = false;
    int count = 0;
    QString layout;
    bool hasColor = false;
    QColor color = Qt::white;
    QString text;
    bool styled = false;
    QString font;
    // Kept though QML cannot see it, because setDesignedSize has to work out the font size without
    // a node at hand.
    float sizeFactor = 1;
    qreal designed = 0;
    int fontSize = 1;
    qreal lineSpacing = 1;
    int align = 0;
    bool rightToLeft = false;
    // The sprite that source was made from, compared at the next Read.
    engine::Sprite sprite;
    QUrl source;
    // Stays true for a node that is no control.
    bool interactable = true;
    qreal value = 0;
    bool on = false;
    bool password = false;
    // 32767 until an input field gives its own.
    int limit = std::numeric_limits<short>::max();
    QVariantMap params;
};

}  // namespace platform
