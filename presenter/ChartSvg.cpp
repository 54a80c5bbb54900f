#include "presenter/ChartSvg.h"

#include "platform/services/LineChartView.h"
#include "platform/services/PieChartView.h"
#include "presenter/ViewKindEncoders.h"
#include "presenter/WebPages.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace presenter {

static std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

std::string pieChartSvg(services::PieChartView const& chart)
{
    auto const& data = chart.data();
    if (!data || data->entries.empty())
        return "";
    double width = chart.bounds().width();
    double height = chart.bounds().height();
    double legendHeight = chart.legendEnabled ? 20 : 0;
    double total = 0;
    for (auto const& entry : data->entries)
        total += std::isfinite(entry.value) && entry.value > 0 ? entry.value : 0;
    auto valueText = [&](double value) { return data->valueFormatter ? data->valueFormatter(value) : number(value); };
    // A value's text goes outside its slice where the slice is too thin to hold it; the ring then
    // gives way so that text stays inside the chart.
    constexpr double fontSize = 11;
    constexpr double outsideGap = 16;
    auto textWidth = [&](std::string const& text) { return static_cast<double>(text.size()) * fontSize * 0.6; };
    auto fitsInside = [&](double value, std::string const& text, double outer, double hole) {
        double sweep = total > 0 ? value / total * 2 * std::numbers::pi : 0;
        double middleRadius = (outer + hole) / 2;
        double across = sweep >= std::numbers::pi ? middleRadius * 2 : 2 * middleRadius * std::sin(sweep / 2);
        return across >= textWidth(text) + 4 && outer - hole >= fontSize + 2;
    };
    double radius = std::max(0.0, std::min(width, height - legendHeight) / 2 - 4);
    double holeShare = chart.drawHoleEnabled ? chart.holeRadiusPercent : 0;
    bool anyOutside = false;
    for (auto const& entry : data->entries) {
        double value = std::isfinite(entry.value) && entry.value > 0 ? entry.value : 0;
        if (value > 0 && !fitsInside(value, valueText(entry.value), radius, radius * holeShare))
            anyOutside = true;
    }
    if (anyOutside)
        radius = std::max(0.0, radius - outsideGap);
    double cx = width / 2;
    double cy = (height - legendHeight) / 2;
    double inner = radius * holeShare;

    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + number(width) + "\" height=\"" + number(height) + "\">";
    double angle = chart.rotationAngle * std::numbers::pi / 180;
    for (size_t index = 0; index < data->entries.size() && total > 0; ++index) {
        auto const& entry = data->entries[index];
        double value = std::isfinite(entry.value) && entry.value > 0 ? entry.value : 0;
        if (value <= 0)
            continue;
        double sweep = value / total * 2 * std::numbers::pi;
        auto colour = data->colors.empty() ? std::string("#999") : cssColor(data->colors[index % data->colors.size()]);
        auto point = [&](double r, double a) { return number(cx + r * std::cos(a)) + " " + number(cy + r * std::sin(a)); };
        double end = angle + sweep - (sweep >= 2 * std::numbers::pi ? 1e-4 : 0);
        std::string large = sweep > std::numbers::pi ? "1" : "0";
        bool white = colour == "rgba(255, 255, 255, 1)";
        svg += "<path fill=\"" + colour + "\" stroke=\"" + (white ? "#bbb" : "#fff") + "\" stroke-width=\"" + number(data->sliceSpace) + "\" d=\"M " + point(radius, angle)
            + " A " + number(radius) + " " + number(radius) + " 0 " + large + " 1 " + point(radius, end) + " L " + point(inner, end) + " A "
            + number(inner) + " " + number(inner) + " 0 " + large + " 0 " + point(inner, angle) + " Z\"/>";
        auto text = valueText(entry.value);
        double middle = angle + sweep / 2;
        bool inside = fitsInside(value, text, radius, inner);
        double r = inside ? (radius + inner) / 2 : radius + outsideGap / 2 + 2;
        std::string fill = inside && !white ? "#fff" : "#333";
        svg += "<text x=\"" + number(cx + r * std::cos(middle)) + "\" y=\"" + number(cy + r * std::sin(middle))
            + "\" font-size=\"11\" fill=\"" + fill + "\" text-anchor=\"middle\" dominant-baseline=\"middle\">" + escapedAttribute(text) + "</text>";
        angle += sweep;
    }
    if (chart.legendEnabled) {
        double step = width / static_cast<double>(data->entries.size());
        for (size_t index = 0; index < data->entries.size(); ++index) {
            auto colour = data->colors.empty() ? std::string("#999") : cssColor(data->colors[index % data->colors.size()]);
            svg += "<text x=\"" + number(step * (static_cast<double>(index) + 0.5)) + "\" y=\"" + number(height - 6)
                + "\" font-size=\"12\" text-anchor=\"middle\" fill=\"" + (colour == "rgba(255, 255, 255, 1)" ? std::string("#777") : colour)
                + "\">" + escapedAttribute(data->entries[index].label) + "</text>";
        }
    }
    return svg + "</svg>";
}

std::string lineChartSvg(services::LineChartView const& chart)
{
    auto const& data = chart.data();
    if (!data || data->entries.empty())
        return "";
    double width = chart.bounds().width();
    double height = chart.bounds().height();
    double left = 44, right = width - 8, top = 8, bottom = height - 36;
    double minX = data->entries.front().x, maxX = minX, minY = data->entries.front().y, maxY = minY;
    for (auto const& point : data->entries) {
        minX = std::min(minX, point.x);
        maxX = std::max(maxX, point.x);
        minY = std::min(minY, point.y);
        maxY = std::max(maxY, point.y);
    }
    auto sx = [&](double x) { return maxX > minX ? left + (x - minX) / (maxX - minX) * (right - left) : (left + right) / 2; };
    auto sy = [&](double y) { return maxY > minY ? bottom - (y - minY) / (maxY - minY) * (bottom - top) : (top + bottom) / 2; };
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + number(width) + "\" height=\"" + number(height) + "\">";
    svg += "<rect x=\"" + number(left) + "\" y=\"" + number(top) + "\" width=\"" + number(right - left) + "\" height=\"" + number(bottom - top)
        + "\" fill=\"#f4f6f8\" stroke=\"#999\"/>";
    std::string points;
    for (auto const& point : data->entries)
        points += number(sx(point.x)) + "," + number(sy(point.y)) + " ";
    svg += "<polyline fill=\"none\" stroke=\"" + cssColor(data->lineColor) + "\" stroke-width=\"" + number(std::max(1.0, data->lineWidth))
        + "\" points=\"" + points + "\"/>";
    auto xText = [&](double x) { return chart.xAxisValueFormatter ? chart.xAxisValueFormatter(x) : number(x); };
    svg += "<text x=\"" + number(left) + "\" y=\"" + number(bottom + 12) + "\" font-size=\"8\">" + escapedAttribute(xText(minX)) + "</text>";
    svg += "<text x=\"" + number(right) + "\" y=\"" + number(bottom + 12) + "\" font-size=\"8\" text-anchor=\"end\">" + escapedAttribute(xText(maxX)) + "</text>";
    svg += "<text x=\"" + number(left - 4) + "\" y=\"" + number(top + 8) + "\" font-size=\"8\" text-anchor=\"end\">" + number(maxY) + "</text>";
    svg += "<text x=\"" + number(left - 4) + "\" y=\"" + number(bottom) + "\" font-size=\"8\" text-anchor=\"end\">" + number(minY) + "</text>";
    svg += "<text x=\"" + number(width / 2) + "\" y=\"" + number(height - 6) + "\" font-size=\"11\" text-anchor=\"middle\" fill=\""
        + cssColor(data->lineColor) + "\">— " + escapedAttribute(data->label) + "</text>";
    return svg + "</svg>";
}

}
