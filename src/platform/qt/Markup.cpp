#include "platform/qt/Markup.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace platform {
namespace {

constexpr QChar LEFT_TO_RIGHT_OVERRIDE(0x202d);
constexpr QChar RIGHT_TO_LEFT_OVERRIDE(0x202e);
constexpr QChar END_OF_OVERRIDE(0x202c);

/// Styled text knows only seven sizes, of which the third is the text's own.
int sizeStep(int percent) {
    constexpr std::array LIMITS{75, 90, 110, 135, 175, 220};
    return 1 + static_cast<int>(std::ranges::count_if(LIMITS, [percent](int limit) { return percent >= limit; }));
}

QString styledTag(const QRegularExpressionMatch& tag) {
    if (tag.hasCaptured("color")) return "<font color=\"" + tag.captured("color") + "\">";
    if (tag.hasCaptured("size")) return QString("<font size=\"%1\">").arg(sizeStep(tag.captured("size").toInt()));
    return tag.hasCaptured("plain") ? tag.captured() : "</font>";
}

/// Qt mirrors the brackets of a text that it draws from the right, and the game has done so already.
QString escaped(QString words, const engine::Text& text) {
    if (text.Style().rightToLeft) {
        for (QChar& character : words) character = character.mirroredChar();
    }
    return words.toHtmlEscaped();
}

QString styledLine(const QString& line, const engine::Text& text) {
    if (text.IsLiteral()) return escaped(line, text);
    static const QRegularExpression TAG(
        R"(<(?:(?<plain>/?[biu])|color=(?<color>#[0-9a-fA-F]{6}|[a-z]+)(?:[0-9a-fA-F]{2})?|size=(?<size>\d{1,3})%|/color|/size)>)");
    QString styled;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& tag : TAG.globalMatch(line)) {
        styled += escaped(line.mid(done, tag.capturedStart() - done), text) + styledTag(tag);
        done = tag.capturedEnd();
    }
    return styled + escaped(line.mid(done), text);
}

bool hasRightToLeftLetters(const QString& text) {
    return std::ranges::any_of(text, [](QChar letter) {
        return letter.direction() == QChar::DirR || letter.direction() == QChar::DirAL ||
               letter.direction() == QChar::DirAN;
    });
}

}  // namespace

bool NeedsStyling(const engine::Text& text) {
    if (text.IsLiteral()) return text.Style().rightToLeft;
    const auto isSpecial = [](unsigned char byte) {
        // The lead bytes of the Arabic block and of its presentation forms.
        return byte == '<' || (byte >= 0xd8 && byte <= 0xdf) || byte == 0xef;
    };
    return text.Style().rightToLeft || text.GetText().ends_with('\n') || std::ranges::any_of(text.GetText(), isSpecial);
}

QString ToStyledText(const engine::Text& text) {
    QString whole = QString::fromStdString(text.GetText());
    if (whole.endsWith('\n')) whole.chop(1);

    // The game has put the characters in their order already, so Qt's own reordering is switched off.
    const bool overridden = text.Style().rightToLeft || hasRightToLeftLetters(whole);
    const QChar direction = text.Style().rightToLeft ? RIGHT_TO_LEFT_OVERRIDE : LEFT_TO_RIGHT_OVERRIDE;
    QStringList lines = whole.split('\n');
    for (QString& line : lines)
        line = overridden ? direction + styledLine(line, text) + END_OF_OVERRIDE : styledLine(line, text);
    return lines.join("<br>");
}

}  // namespace platform
