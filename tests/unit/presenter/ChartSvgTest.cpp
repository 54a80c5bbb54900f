// The dashboard's ring: a value's text stays readable whatever the share of its slice.
#include "presenter/ChartSvg.h"

#include "platform/services/PieChartView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <regex>
#include <string>

namespace {

// What the tests read back from the SVG text. The radii stay 0 when no slice path matches, which
// the thin-slice test rules out before it compares distances.
struct Drawn {
    double outerRadius = 0;
    double innerRadius = 0;
    /// Each value text at its place.
    std::map<std::string, std::pair<double, double>> texts;
};

// The ring's radii from the first slice's arcs, and where each slice's value text sits.
Drawn read(std::string const& svg)
{
    Drawn drawn;
    std::smatch arcs;
    // The first group is the radius of the path's first arc, taken as the outer one, and the
    // second that of its next arc, the inner one. The lazy .*? stops at the nearest following arc.
    // The pattern relies on the order and spacing in which the path is written.
    std::regex arc(R"re(d="M [-\d.]+ [-\d.]+ A ([\d.]+) [\d.]+ .*? A ([\d.]+) )re");
    if (std::regex_search(svg, arcs, arc)) {
        drawn.outerRadius = std::stod(arcs[1]);
        drawn.innerRadius = std::stod(arcs[2]);
    }
    // Value texts are recognized by their font size of 11. The map is keyed by the text, so two
    // slices with the same label would fall together; the tests use distinct shares.
    std::regex text(R"re(<text x="([-\d.]+)" y="([-\d.]+)" font-size="11"[^>]*>([^<]*)</text>)re");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), text); it != std::sregex_iterator(); ++it)
        drawn.texts[(*it)[3]] = { std::stod((*it)[1]), std::stod((*it)[2]) };
    return drawn;
}

TEST(PieChartSvg, aThinSliceTakesItsTextOutsideTheRingAndInsideTheChart)
{
    services::PieChartView chart(ui::Rect { 0, 0, 250, 250 });
    services::PieChartDataSet data;
    // The shares add up to 100, so each value is also its percentage, and the 3 is the slice too
    // thin for its text.
    for (double share : { 60.0, 21.0, 16.0, 3.0 })
        data.entries.push_back({ share, "", std::nullopt });
    data.colors = { ui::Color::rgb255(20, 60, 140) };
    data.valueFormatter = [](double value) { return std::to_string(static_cast<int>(value)) + " %"; };
    chart.setData(data);

    auto drawn = read(presenter::pieChartSvg(chart));
    ASSERT_GT(drawn.outerRadius, 0);
    ASSERT_EQ(drawn.texts.size(), 4u);
    // The ring is centred in the chart's height less 20, so for 250 the centre is at (125, 115).
    double cx = 125, cy = (250 - 20) / 2.0;
    auto distance = [&](std::string const& text) {
        auto [x, y] = drawn.texts.at(text);
        return std::hypot(x - cx, y - cy);
    };
    for (auto const* wide : { "60 %", "21 %", "16 %" }) {
        SCOPED_TRACE(wide);
        EXPECT_GT(distance(wide), drawn.innerRadius);
        EXPECT_LT(distance(wide), drawn.outerRadius);
    }
    EXPECT_GT(distance("3 %"), drawn.outerRadius);
    auto [x, y] = drawn.texts.at("3 %");
    // The margins 6 and 12 treat the point as the text's middle: half of a size of 11 is 5.5, and
    // three characters at about 0.6 of that size are 9.9 to each side.
    EXPECT_GE(y - 6, 0) << "the text is cut at the chart's top";
    EXPECT_LE(x + 12, 250);
}

TEST(PieChartSvg, slicesThatHoldTheirTextsKeepTheFullRing)
{
    services::PieChartView chart(ui::Rect { 0, 0, 250, 250 });
    services::PieChartDataSet data;
    for (double share : { 50.0, 30.0, 20.0 })
        data.entries.push_back({ share, "", std::nullopt });
    data.valueFormatter = [](double value) { return std::to_string(static_cast<int>(value)) + " %"; };
    chart.setData(data);

    auto drawn = read(presenter::pieChartSvg(chart));
    // For this chart the full radius is 230 / 2 - 4 = 111; a smaller one would mean that room was
    // made for texts outside the ring.
    EXPECT_DOUBLE_EQ(drawn.outerRadius, (250 - 20) / 2.0 - 4);
    for (auto const& [text, place] : drawn.texts) {
        SCOPED_TRACE(text);
        double from = std::hypot(place.first - 125, place.second - 115);
        EXPECT_LT(from, drawn.outerRadius);
    }
}

// The dashboard's ring on a tall and a small phone: a text inside the ring keeps its whole box
// between the hole and the rim (white on white in the hole would not read), and a text outside
// keeps its box clear of the ring and inside the chart.
TEST(PieChartSvg, everyValueTextLiesWhollyInTheRingOrWhollyInTheChart)
{
    for (double side : { 250.0, 194.0, 150.0 }) {
        SCOPED_TRACE(side);
        services::PieChartView chart(ui::Rect { 0, 0, side, side });
        chart.drawHoleEnabled = true;
        chart.holeRadiusPercent = 0.5;
        chart.rotationAngle = 270;
        services::PieChartDataSet data;
        for (double share : { 51.79, 25.44, 22.76 })
            data.entries.push_back({ share, "", std::nullopt });
        data.colors = { ui::Color::rgb255(20, 60, 140) };
        data.valueFormatter = [](double value) {
            char text[16];
            std::snprintf(text, sizeof text, "%.2f %%", value);
            return std::string(text);
        };
        chart.setData(data);
        auto svg = presenter::pieChartSvg(chart);
        auto drawn = read(svg);
        ASSERT_EQ(drawn.texts.size(), 3u);
        double cx = side / 2, cy = (side - 20) / 2;
        // Captures the fill colour, which read() leaves out. A fill of "#fff" marks a text placed
        // inside the ring; another colour marks one placed outside.
        std::regex fills(R"re(<text x="[-\d.]+" y="[-\d.]+" font-size="11" fill="([^"]+)"[^>]*>([^<]*)</text>)re");
        for (auto it = std::sregex_iterator(svg.begin(), svg.end(), fills); it != std::sregex_iterator(); ++it) {
            std::string text = (*it)[2];
            SCOPED_TRACE(text);
            auto [x, y] = drawn.texts.at(text);
            // The face's digits are about 0.6 of its size wide.
            double halfWidth = static_cast<double>(text.size()) * 11 * 0.6 / 2, halfHeight = 11 / 2.0;
            // The box is estimated from the text: "51.79 %" has 7 characters, so it reaches 7 * 11
            // * 0.6 / 2 = 23.1 to each side and 5.5 up and down. It must stay in the chart
            // wherever the text was placed.
            EXPECT_GE(x - halfWidth, 0);
            EXPECT_LE(x + halfWidth, side);
            EXPECT_GE(y - halfHeight, 0);
            EXPECT_LE(y + halfHeight, side - 20);
            // Clamping the centre to the box gives the box's point nearest to the centre. With cx
            // = 125 and a box from 156.9 to 203.1, nearX is 31.9; if the box spans the centre on
            // that axis, it is 0. When this point is clear of a circle, the whole box is.
            double nearX = std::clamp(cx, x - halfWidth, x + halfWidth) - cx;
            double nearY = std::clamp(cy, y - halfHeight, y + halfHeight) - cy;
            if ((*it)[1] != "#fff") {
                EXPECT_GE(std::hypot(nearX, nearY), drawn.outerRadius) << "a text outside runs over the ring";
                continue;
            }
            EXPECT_GE(std::hypot(nearX, nearY), drawn.innerRadius) << "runs into the hole";
            // The point of a box farthest from the centre is one of its corners, so four corners
            // within the outer radius put the whole box inside the rim.
            for (double cornerX : { x - halfWidth, x + halfWidth })
                for (double cornerY : { y - halfHeight, y + halfHeight })
                    EXPECT_LE(std::hypot(cornerX - cx, cornerY - cy), drawn.outerRadius) << "runs past the rim";
        }
    }
}

}
