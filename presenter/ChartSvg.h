// ChartSvg.h - the chart stand-ins drawn as SVG for the page.
#pragma once

#include <string>

namespace services {
class PieChartView;
}

namespace presenter {

/// A ring of slices from the top, clockwise, each in its colour with its value text, and a
/// legend row below; "" while the chart has no data (the page then shows the no-data text).
std::string pieChartSvg(services::PieChartView const& chart);

}
