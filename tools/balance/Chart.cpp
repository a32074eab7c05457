/*
 * Draws the time spent in each town as an SVG of two stacked panels, one for the active and one
 * for the casual player. Each panel lays down its grid and labels first, then one set of dots for
 * every charted check, so the dots lie on top. The pieces are strings of markup joined in drawing
 * order.
 */
#include "balance/Chart.h"

#include <fmt/format.h>

namespace balance {
namespace {

constexpr double WIDTH = 1200;
constexpr double PANEL_HEIGHT = 360;
constexpr double LEFT = 70;
constexpr double RIGHT = WIDTH - 20;
constexpr double TOP = 50;
constexpr double BOTTOM = PANEL_HEIGHT - 35;

constexpr const char* INK = "#3b2314";
constexpr const char* GRID = "#e7d5ad";
constexpr const char* LIMIT = "#d1462f";
constexpr std::array COLOURS{"#e0a23c", "#2c5a9c"};

/// One player's towns, on a logarithmic scale.
struct Panel {
    // Held by reference, so the habits must outlive the panel.
    const Habits& habits;
    Bounds target;
    Bounds scale;

    // Clamping keeps dots inside the panel and a stay of zero seconds away from the logarithm. On
    // a scale from one minute to eight hours, one hour gives log 60 / log 480, about 0.66, and so
    // a height of about 143 between 325 at the bottom and 50 at the top.
    double Y(double seconds) const {
        const double shown = std::clamp(seconds, scale.least, scale.most);
        return std::lerp(BOTTOM, TOP, std::log(shown / scale.least) / std::log(scale.most / scale.least));
    }
};

double x(double town) {
    return std::lerp(LEFT, RIGHT, town / TOWNS);
}

std::string line(double x1, double y1, double x2, double y2, const char* colour) {
    return fmt::format("<path d='M{:.0f} {:.0f}L{:.0f} {:.0f}' stroke='{}'/>\n", x1, y1, x2, y2, colour);
}

std::string text(double atX, double atY, const char* anchor, std::string_view words, const char* colour = INK) {
    return fmt::format("<text x='{:.0f}' y='{:.0f}' text-anchor='{}' fill='{}'>{}</text>\n", atX, atY, anchor, colour,
                       words);
}

std::string axes(const Panel& panel) {
    std::string svg;
    for (const double seconds : {2 * MINUTE, 10 * MINUTE, HOUR, 6 * HOUR, DAY, 3 * DAY}) {
        // The spans rise, so the first one beyond the scale ends the loop: a scale of eight hours
        // stops after the six-hour line.
        if (seconds > panel.scale.most) break;
        // A target shows in the limit colour only where it equals one of the spans listed above.
        const bool isLimit = seconds == panel.target.least || seconds == panel.target.most;
        svg += line(LEFT, panel.Y(seconds), RIGHT, panel.Y(seconds), isLimit ? LIMIT : GRID);
        svg += text(LEFT - 8, panel.Y(seconds) + 5, "end", FormatSpan(seconds));
    }
    for (int town = 0; town < TOWNS; town += TOWNS_PER_AREA) {
        svg += line(x(town), TOP, x(town), BOTTOM, GRID);
        svg += text(x(town + TOWNS_PER_AREA / 2.0), BOTTOM + 20, "middle",
                    fmt::format("Area {}", town / TOWNS_PER_AREA + 1));
    }
    return svg;
}

std::string dots(const Panel& panel, const std::vector<Stay>& stays, const char* colour) {
    std::string path;
    // A stroke of almost no length with round caps shows as a dot; adding 0.5 centres it in its
    // town's column.
    for (const Stay& stay : stays) path += fmt::format("M{:.0f} {:.0f}h.1", x(stay.town + 0.5), panel.Y(stay.seconds));
    return fmt::format("<path stroke='{}' stroke-width='4' stroke-linecap='round' d='{}'/>\n", colour, path);
}

std::string draw(const Panel& panel, const std::vector<Check>& checks) {
    std::string svg = axes(panel) + text(LEFT, 32, "start", "Time in each town, " + panel.habits.name + " player");
    int drawn = 0;
    for (const Check& check : checks) {
        if (!check.isCharted) continue;
        // There are two colours, and at() throws if a third check is charted. The count has
        // already risen when the title is placed, so titles sit at 22 and 40.
        const char* colour = COLOURS.at(drawn++);
        svg += dots(panel, StaysOf(check.runs, panel.habits), colour);
        svg += text(RIGHT, 4 + 18 * drawn, "end", check.title, colour);
    }
    return svg;
}

}  // namespace

// Both panels are drawn in the same coordinates, and the second is shifted down by one panel's
// height.
std::string DrawChart(const std::vector<Check>& checks) {
    return fmt::format(
        "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 {0} {1}' font-family='sans-serif' font-size='14'>\n"
        "<rect width='{0}' height='{1}' fill='#fffaf0'/>\n{2}<g transform='translate(0 {3})'>\n{4}</g>\n</svg>\n",
        WIDTH, 2 * PANEL_HEIGHT, draw({ACTIVE, ACTIVE_TOWN, {MINUTE, 8 * HOUR}}, checks), PANEL_HEIGHT,
        draw({CASUAL, CASUAL_TOWN, {MINUTE / 2, 4 * DAY}}, checks));
}

}  // namespace balance
