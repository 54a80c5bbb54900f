/*
 * Replaces the chart's data set whole and asks for a redraw.
 */
#include "platform/services/LineChartView.h"

namespace services {

LineChartView::~LineChartView() = default;

void LineChartView::setData(std::optional<LineChartDataSet> data)
{
    data_ = std::move(data);
    setNeedsDisplay();
}

}
