// LineChartView.h - stands in for the platform chart kit's line chart: it holds its data set,
// its line colour and its x-axis formatter; the presenter draws it.
#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/View.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace services {

struct ChartDataEntry {
    double x = 0;
    double y = 0;

    bool operator==(ChartDataEntry const&) const = default;
};

struct LineChartDataSet {
    std::vector<ChartDataEntry> entries;
    std::string label;
    ui::Color lineColor = ui::Color::rgb255(36, 133, 189);
    double lineWidth = 1;
    bool drawCirclesEnabled = false;
    bool drawValuesEnabled = false;
    bool cubicBezier = false;
};

/// Draws nothing itself: tests read what it holds, the presenter draws the line as SVG.
class LineChartView : public ui::View {
public:
    using ui::View::View;
    ~LineChartView() override;

    std::optional<LineChartDataSet> const& data() const { return data_; }
    void setData(std::optional<LineChartDataSet> data);

    /// The text under an x position; none: the number.
    std::function<std::string(double)> xAxisValueFormatter;
    bool dragEnabled = true;
    bool rightAxisEnabled = true;
    std::string noDataText = "No chart data available.";

private:
    std::optional<LineChartDataSet> data_;
};

}
