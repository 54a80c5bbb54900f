// ChartSvg.h - the chart stand-ins drawn as SVG for the page.
#pragma once

#include <string>

namespace services {
class LineChartView;
class PieChartView;
}

namespace presenter {

/// A ring of slices from the top, clockwise, each in its colour with its value text, and a
/// legend row below; "" while the chart has no data (the page then shows the no-data text).
std::string pieChartSvg(services::PieChartView const& chart);
/// The line through the points, scaled to the view, with the first and last x labels and the
/// lowest and highest y; "" while the chart has no points.
std::string lineChartSvg(services::LineChartView const& chart);

}
