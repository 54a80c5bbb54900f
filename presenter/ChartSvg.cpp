/*
 * Draws pie and line charts as SVG text, sized to the bounds of their views. The pie first tries
 * out radii until its value texts have a place, then writes slices and texts using the same
 * helpers it measured with, so both passes agree. The line chart scales its points into a plot
 * rectangle and labels only the ends of each axis. Both give an empty string when there is no
 * data, and escape the texts that come from the chart.
 */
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

// Two decimals, so a third becomes 0.33. snprintf cuts a longer number to the 31 characters that
// fit in the buffer.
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
    // Negative, infinite and NaN values count as 0: 30, -5 and 10 total 40 and get 270, 0 and 90
    // degrees. settles() and the drawing loop repeat this filter; if one differed, the slices
    // would no longer add up to the circle.
    for (auto const& entry : data->entries)
        total += std::isfinite(entry.value) && entry.value > 0 ? entry.value : 0;
    auto valueText = [&](double value) { return data->valueFormatter ? data->valueFormatter(value) : number(value); };
    // A value's text goes outside its slice where its box does not lie wholly inside the slice's
    // part of the ring (a text running into the hole or past the rim is lost against the page);
    // the ring then gives way so that text stays inside the chart.
    constexpr double fontSize = 11;
    constexpr double outsideGap = 16;
    // An estimate of 6.6 per byte, as no font is at hand to measure with: "12.5%" counts as 33
    // wide. fontSize has to match the font-size written into the value texts below.
    auto textWidth = [&](std::string const& text) { return static_cast<double>(text.size()) * fontSize * 0.6; };
    double const cx = width / 2;
    double const cy = (height - legendHeight) / 2;
    auto fitsInside = [&](double start, double sweep, std::string const& text, double outer, double hole) {
        // A ring thinner than 13 cannot hold a line of text at any angle, so the geometry is
        // skipped.
        if (outer - hole < fontSize + 2)
            return false;
        double middle = start + sweep / 2;
        double r = (outer + hole) / 2;
        double halfWidth = textWidth(text) / 2 + 2;
        double halfHeight = fontSize / 2 + 1;
        double left = cx + r * std::cos(middle) - halfWidth, right = cx + r * std::cos(middle) + halfWidth;
        double top = cy + r * std::sin(middle) - halfHeight, bottom = cy + r * std::sin(middle) + halfHeight;
        // The box's point nearest the centre keeps out of the hole; its corners stay within the rim
        // and, for a slice short of the whole ring, within the slice's angles.
        double nearX = std::clamp(cx, left, right) - cx;
        double nearY = std::clamp(cy, top, bottom) - cy;
        if (std::hypot(nearX, nearY) < hole)
            return false;
        for (double x : { left, right }) {
            for (double y : { top, bottom }) {
                if (std::hypot(x - cx, y - cy) > outer)
                    return false;
                if (sweep >= 2 * std::numbers::pi)
                    continue;
                // The corner's angle is measured from the slice's start and brought into one turn,
                // so a slice may cross the zero angle. With a start of 350 degrees and a corner at
                // 10, the difference of -340 becomes 20, which lies within a sweep of 30.
                double from = std::remainder(std::atan2(y - cy, x - cx) - start, 2 * std::numbers::pi);
                if (from < 0)
                    from += 2 * std::numbers::pi;
                if (from > sweep)
                    return false;
            }
        }
        return true;
    };
    // Leaves a margin of 4 and never goes below 0 in a tiny view. For 200 by 160 with a legend:
    // min(200, 140) / 2 - 4 = 66.
    double radius = std::max(0.0, std::min(width, height - legendHeight) / 2 - 4);
    // Multiplied with the radius as it is, so 0.5 makes a hole half as wide as the pie.
    double holeShare = chart.drawHoleEnabled ? chart.holeRadiusPercent : 0;
    // Angle 0 points right and, because y grows downwards in SVG, angles run clockwise; a rotation
    // of -90 starts at the top.
    double const rotation = chart.rotationAngle * std::numbers::pi / 180;
    // A text outside the ring stands along its slice's middle, its box clear of the rim.
    auto outsidePlace = [&](double rim, double middle, std::string const& text) {
        double halfWidth = textWidth(text) / 2 + 2;
        double halfHeight = fontSize / 2 + 1;
        double c = std::cos(middle), s = std::sin(middle);
        double r = rim;
        // Moves outwards by 1 until the box is at least 3 clear of the rim. With rim 50, angle 0
        // and a half width of 18.5, it stops at r = 72, where the near edge is at 53.5. The upper
        // limit guarantees an end.
        for (; r < rim + 4 * halfWidth; r += 1) {
            double nearX = std::clamp(0.0, r * c - halfWidth, r * c + halfWidth);
            double nearY = std::clamp(0.0, r * s - halfHeight, r * s + halfHeight);
            if (std::hypot(nearX, nearY) >= rim + 3)
                break;
        }
        // The strip kept for the legend does not count as part of the chart.
        bool inChart = cx + r * c - halfWidth >= 0 && cx + r * c + halfWidth <= width && cy + r * s - halfHeight >= 0
            && cy + r * s + halfHeight <= height - legendHeight;
        return std::pair { r, inChart };
    };
    // Whether every text at ring radius `rim` lies inside its slice or, outside, in the chart.
    auto settles = [&](double rim, bool insideOnly) {
        for (double angle = rotation; auto const& entry : data->entries) {
            double value = std::isfinite(entry.value) && entry.value > 0 ? entry.value : 0;
            double sweep = total > 0 ? value / total * 2 * std::numbers::pi : 0;
            auto text = valueText(entry.value);
            // Entries without a slice have no text to place. With insideOnly, a single text that
            // does not fit its slice is enough to fail.
            if (value > 0 && !fitsInside(angle, sweep, text, rim, rim * holeShare)
                && (insideOnly || !outsidePlace(rim, angle + sweep / 2, text).second))
                return false;
            angle += sweep;
        }
        return true;
    };
    // The full radius is kept only if every text fits inside. Otherwise the ring gives up 16 at
    // once to make room outside, then 1 at a time: 66, 50, 49 and so on. Radius 0 ends the search
    // even if a text still has no place.
    if (!settles(radius, true)) {
        radius = std::max(0.0, radius - outsideGap);
        while (radius > 0 && !settles(radius, false))
            radius = std::max(0.0, radius - 1);
    }
    double inner = radius * holeShare;

    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + number(width) + "\" height=\"" + number(height) + "\">";
    double angle = rotation;
    // With a total of 0 no slice is drawn and nothing is divided by it, but the legend still
    // follows.
    for (size_t index = 0; index < data->entries.size() && total > 0; ++index) {
        auto const& entry = data->entries[index];
        double value = std::isfinite(entry.value) && entry.value > 0 ? entry.value : 0;
        // Skipped entries still advance the index, so the remaining slices keep the colours of
        // their legend labels.
        if (value <= 0)
            continue;
        double sweep = value / total * 2 * std::numbers::pi;
        auto colour = data->colors.empty() ? std::string("#999") : cssColor(data->colors[index % data->colors.size()]);
        auto point = [&](double r, double a) { return number(cx + r * std::cos(a)) + " " + number(cy + r * std::sin(a)); };
        // An SVG arc whose ends coincide is not drawn, so a slice that fills the whole circle
        // stops just short of its start.
        double end = angle + sweep - (sweep >= 2 * std::numbers::pi ? 1e-4 : 0);
        // The large-arc flag: without it a slice of more than half the circle would be drawn along
        // the shorter way round.
        std::string large = sweep > std::numbers::pi ? "1" : "0";
        bool white = colour == "rgba(255, 255, 255, 1)";
        // Runs along the rim clockwise, straight in to the hole, back along the hole the other
        // way, and closes. Without a hole the inner radius is 0 and the slice comes to a point at
        // the centre.
        svg += "<path fill=\"" + colour + "\" stroke=\"" + (white ? "#bbb" : "#fff") + "\" stroke-width=\"" + number(data->sliceSpace) + "\" d=\"M " + point(radius, angle)
            + " A " + number(radius) + " " + number(radius) + " 0 " + large + " 1 " + point(radius, end) + " L " + point(inner, end) + " A "
            + number(inner) + " " + number(inner) + " 0 " + large + " 0 " + point(inner, angle) + " Z\"/>";
        auto text = valueText(entry.value);
        double middle = angle + sweep / 2;
        // The same test with the same radii as in settles(), so a text lands where the chosen
        // radius made room for it.
        bool inside = fitsInside(angle, sweep, text, radius, inner);
        double r = inside ? (radius + inner) / 2 : outsidePlace(radius, middle, text).first;
        // White text is used only on a coloured slice; on a white slice or outside the ring it
        // would not be seen.
        std::string fill = inside && !white ? "#fff" : "#333";
        svg += "<text x=\"" + number(cx + r * std::cos(middle)) + "\" y=\"" + number(cy + r * std::sin(middle))
            + "\" font-size=\"11\" fill=\"" + fill + "\" text-anchor=\"middle\" dominant-baseline=\"middle\">" + escapedAttribute(text) + "</text>";
        angle += sweep;
    }
    if (chart.legendEnabled) {
        // Each entry gets an equal column and its label the middle of it: four entries in 200
        // stand at 25, 75, 125 and 175. Entries without a slice are listed too.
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
    // The wide left margin holds the y labels, the bottom one the x labels and the name of the
    // line.
    double left = 44, right = width - 8, top = 8, bottom = height - 36;
    // Starting from the first entry relies on the check for empty data above.
    double minX = data->entries.front().x, maxX = minX, minY = data->entries.front().y, maxY = minY;
    for (auto const& point : data->entries) {
        minX = std::min(minX, point.x);
        maxX = std::max(maxX, point.x);
        minY = std::min(minY, point.y);
        maxY = std::max(maxY, point.y);
    }
    // Maps the range of x onto the plot: in a width of 300, the middle of the range lands at 44 +
    // 0.5 * 248 = 168. When all x are equal, the point goes to the centre instead of dividing by
    // 0.
    auto sx = [&](double x) { return maxX > minX ? left + (x - minX) / (maxX - minX) * (right - left) : (left + right) / 2; };
    // Turned over, as y grows downwards in SVG: the smallest value lies on the bottom edge, the
    // largest on the top one.
    auto sy = [&](double y) { return maxY > minY ? bottom - (y - minY) / (maxY - minY) * (bottom - top) : (top + bottom) / 2; };
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + number(width) + "\" height=\"" + number(height) + "\">";
    svg += "<rect x=\"" + number(left) + "\" y=\"" + number(top) + "\" width=\"" + number(right - left) + "\" height=\"" + number(bottom - top)
        + "\" fill=\"#f4f6f8\" stroke=\"#999\"/>";
    std::string points;
    // Points are joined in the order of the entries; nothing sorts them by x.
    for (auto const& point : data->entries)
        points += number(sx(point.x)) + "," + number(sy(point.y)) + " ";
    // Without fill="none" the area under the line would be filled. The width is at least 1, so a
    // thinner setting still shows.
    svg += "<polyline fill=\"none\" stroke=\"" + cssColor(data->lineColor) + "\" stroke-width=\"" + number(std::max(1.0, data->lineWidth))
        + "\" points=\"" + points + "\"/>";
    // The formatter applies to the x axis only; the y labels use plain numbers.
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
