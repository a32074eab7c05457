#include "balance/Chart.h"

#include "balance/Checks.h"
#include "balance/Report.h"

#include <fmt/format.h>

namespace balance {
namespace {

constexpr double WIDTH = 1200;
constexpr double HEIGHT = 560;
constexpr double LEFT = 70;
constexpr double RIGHT = WIDTH - 20;
constexpr double TOP = 50;
constexpr double BOTTOM = HEIGHT - 40;
constexpr double SHORTEST = MINUTE;
constexpr double LONGEST = 5 * DAY;

constexpr const char* INK = "#3b2314";
constexpr const char* GRID = "#e7d5ad";
constexpr const char* LIMIT = "#d1462f";
constexpr std::array COLOURS{"#a3c97f", "#9db8dc", "#2f7a1f", "#2c5a9c"};

double x(double town) {
    return std::lerp(LEFT, RIGHT, town / TOWNS);
}

double y(double seconds) {
    return std::lerp(BOTTOM, TOP,
                     std::log(std::clamp(seconds, SHORTEST, LONGEST) / SHORTEST) / std::log(LONGEST / SHORTEST));
}

std::string line(double x1, double y1, double x2, double y2, const char* colour, double width = 1) {
    return fmt::format("<path d='M{:.0f} {:.0f}L{:.0f} {:.0f}' stroke='{}' stroke-width='{}'/>\n", x1, y1, x2, y2,
                       colour, width);
}

std::string text(double atX, double atY, const char* anchor, std::string_view words) {
    return fmt::format("<text x='{:.0f}' y='{:.0f}' text-anchor='{}' fill='{}'>{}</text>\n", atX, atY, anchor, INK,
                       words);
}

std::string axes() {
    std::string svg;
    const auto level = [&svg](double seconds, const char* colour) {
        svg += line(LEFT, y(seconds), RIGHT, y(seconds), colour) +
               text(LEFT - 8, y(seconds) + 5, "end", FormatSpan(seconds));
    };
    for (const double seconds : {10 * MINUTE, HOUR, DAY}) level(seconds, GRID);
    for (const double seconds : {ACTIVE_TOWN.least, ACTIVE_TOWN.most, CASUAL_TOWN.most}) level(seconds, LIMIT);
    for (int town = 0; town < TOWNS; town += TOWNS_PER_AREA) {
        svg += line(x(town), TOP, x(town), BOTTOM, GRID);
        svg += text(x(town + TOWNS_PER_AREA / 2.0), BOTTOM + 22, "middle",
                    fmt::format("Area {}", town / TOWNS_PER_AREA + 1));
    }
    return svg;
}

std::string plot(const Series& series, std::size_t number) {
    const char* colour = COLOURS[number % COLOURS.size()];
    std::string points;
    for (const Stay& stay : series.stays) points += fmt::format("{:.0f},{:.0f} ", x(stay.town + 0.5), y(stay.seconds));
    const double keyX = LEFT + 270.0 * static_cast<double>(number);
    return fmt::format("<polyline fill='none' stroke='{}' stroke-linejoin='round' points='{}'/>\n", colour, points) +
           line(keyX, 25, keyX + 24, 25, colour, 4) + text(keyX + 32, 30, "start", series.label);
}

}  // namespace

std::string DrawChart(const std::vector<Series>& allSeries) {
    std::string svg = fmt::format(
        "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 {0} {1}' font-family='sans-serif' font-size='14'>\n"
        "<title>Time spent in each town</title>\n<rect width='{0}' height='{1}' fill='#fffaf0'/>\n",
        WIDTH, HEIGHT);
    svg += axes();
    for (std::size_t number = 0; number < allSeries.size(); ++number) svg += plot(allSeries[number], number);
    return svg + "</svg>\n";
}

}  // namespace balance
