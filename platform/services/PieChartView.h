// PieChartView.h - stands in for the platform chart kit's pie chart: it holds its data set, the
// slice colours and the settings the app gives it; the presenter draws it.
#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/View.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace services {

struct PieChartDataEntry {
    double value = 0;
    std::string label;
    /// What the app attaches to the entry (an amount, say).
    std::optional<double> data;

    bool operator==(PieChartDataEntry const&) const = default;
};

/// One ring of slices: the n-th colour paints the n-th entry (colours repeat when fewer).
struct PieChartDataSet {
    std::vector<PieChartDataEntry> entries;
    std::string label;
    double sliceSpace = 0;
    std::vector<ui::Color> colors;
    ui::Font valueFont;
    /// The text drawn for a value on its slice; none: the value as it is.
    std::function<std::string(double)> valueFormatter;
};

/// Draws nothing itself: tests read what it holds, the presenter draws the slices as SVG.
class PieChartView : public ui::View {
public:
    using ui::View::View;
    ~PieChartView() override;

    std::optional<PieChartDataSet> const& data() const { return data_; }
    void setData(std::optional<PieChartDataSet> data);

    bool drawEntryLabelsEnabled = true;
    ui::Font entryLabelFont;
    /// Values as given, not turned into shares of their sum.
    bool usePercentValuesEnabled = false;
    bool drawHoleEnabled = true;
    double holeRadiusPercent = 0.5;
    double transparentCircleRadiusPercent = 0.55;
    bool drawSlicesUnderHoleEnabled = false;
    std::string descriptionText;
    std::string centerText;
    /// Degrees, clockwise from the right: 270 starts at the top.
    double rotationAngle = 270;
    bool rotationEnabled = true;
    bool highlightPerTapEnabled = true;
    bool legendEnabled = true;
    /// Shown while there is no data.
    std::string noDataText = "No chart data available.";

private:
    std::optional<PieChartDataSet> data_;
};

}
