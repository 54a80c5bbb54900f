/*
 * Swaps in a whole new data set and requests redrawing.
 */
#include "platform/services/PieChartView.h"

namespace services {

PieChartView::~PieChartView() = default;

void PieChartView::setData(std::optional<PieChartDataSet> data)
{
    data_ = std::move(data);
    setNeedsDisplay();
}

}
