// SegmentedControl.h - a row of exclusive segments.
#pragma once

#include "platform/ui/Control.h"

#include <memory>
#include <string>
#include <vector>

namespace ui {

/// Stands in for the platform segmented control. Selecting in code sends nothing; a person's
/// tap on another segment selects it and sends ValueChanged. -1 means no segment.
class SegmentedControl : public Control {
public:
    static constexpr int noSegment = -1;

    SegmentedControl();
    explicit SegmentedControl(std::vector<std::string> items);
    explicit SegmentedControl(Rect frame);
    explicit SegmentedControl(Coder const& coder);
    ~SegmentedControl() override;

    /// Reactive extensions (Reactive.h).
    Reactive<SegmentedControl> rx();

    int numberOfSegments() const { return static_cast<int>(titles_.size()); }
    /// Kept within -1 ... numberOfSegments - 1; anything else selects no segment.
    int selectedSegmentIndex() const { return selectedSegmentIndex_; }
    void setSelectedSegmentIndex(int index);
    std::optional<std::string> titleForSegment(int segment) const;
    void setTitle(std::string title, int forSegmentAt);
    void insertSegment(std::string title, int at, bool animated = false);
    void removeSegment(int at, bool animated = false);
    void removeAllSegments();
    bool isEnabledForSegment(int segment) const;
    void setEnabled(bool enabled, int forSegmentAt);
    std::optional<Color> selectedSegmentTintColor;

    /// A person's tap on a segment; returns whether the selection changed.
    bool tapSegment(int segment);
    /// A tap at a point picks the segment under it (equal widths).
    bool handleTap(int taps = 1, std::optional<Point> location = std::nullopt) override;
    Size intrinsicContentSize() const override;

    using Control::setEnabled;

private:
    std::vector<std::string> titles_;
    std::vector<bool> segmentEnabled_;
    int selectedSegmentIndex_ = noSegment;
};

}
