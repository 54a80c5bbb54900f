/*
 * Keeps titles and enabled flags in two parallel vectors that must change together, plus a
 * selected index that is either a valid position or noSegment. Inserting and removing shift that
 * index so it stays with the same segment. A tap travels from handleTap, which turns a point into
 * a segment, to tapSegment, which selects it and sends the event.
 */
#include "platform/ui/SegmentedControl.h"

#include "platform/ui/Font.h"
#include "platform/ui/TextMetric.h"

#include <algorithm>
#include <cmath>

namespace ui {

SegmentedControl::SegmentedControl()
    : SegmentedControl(Rect {})
{
}

SegmentedControl::SegmentedControl(std::vector<std::string> items)
    : SegmentedControl(Rect {})
{
    titles_ = std::move(items);
    segmentEnabled_.assign(titles_.size(), true);
}

SegmentedControl::SegmentedControl(Rect frame)
    : Control(frame)
{
}

SegmentedControl::SegmentedControl(Coder const& coder)
    : Control(coder)
{
}

SegmentedControl::~SegmentedControl() = default;

void SegmentedControl::setSelectedSegmentIndex(int index)
{
    // Done before the comparison, so an invalid index with nothing selected causes no redraw.
    if (index < 0 || index >= numberOfSegments())
        index = noSegment;
    if (index == selectedSegmentIndex_)
        return;
    selectedSegmentIndex_ = index;
    setNeedsDisplay();
}

std::optional<std::string> SegmentedControl::titleForSegment(int segment) const
{
    if (segment < 0 || segment >= numberOfSegments())
        return std::nullopt;
    return titles_[static_cast<size_t>(segment)];
}

void SegmentedControl::setTitle(std::string title, int segment)
{
    if (segment < 0 || segment >= numberOfSegments())
        return;
    titles_[static_cast<size_t>(segment)] = std::move(title);
    setNeedsLayout();
}

void SegmentedControl::insertSegment(std::string title, int at, bool)
{
    // Out-of-range positions go to the nearest end: with three segments, -3 inserts first and 9
    // appends.
    auto index = static_cast<size_t>(std::clamp(at, 0, numberOfSegments()));
    titles_.insert(titles_.begin() + static_cast<std::ptrdiff_t>(index), std::move(title));
    segmentEnabled_.insert(segmentEnabled_.begin() + static_cast<std::ptrdiff_t>(index), true);
    // With segment 1 selected, inserting at 1 moves the selection to 2, the same title as before.
    // noSegment is below any index here and stays put.
    if (selectedSegmentIndex_ >= static_cast<int>(index))
        ++selectedSegmentIndex_;
    setNeedsLayout();
}

void SegmentedControl::removeSegment(int at, bool)
{
    if (at < 0 || at >= numberOfSegments())
        return;
    titles_.erase(titles_.begin() + at);
    segmentEnabled_.erase(segmentEnabled_.begin() + at);
    // Removing the selected segment clears the selection. With 2 selected, removing 0 leaves 1
    // selected. No event is sent in either case.
    if (selectedSegmentIndex_ == at)
        selectedSegmentIndex_ = noSegment;
    else if (selectedSegmentIndex_ > at)
        --selectedSegmentIndex_;
    setNeedsLayout();
}

void SegmentedControl::removeAllSegments()
{
    titles_.clear();
    segmentEnabled_.clear();
    selectedSegmentIndex_ = noSegment;
    setNeedsLayout();
}

bool SegmentedControl::isEnabledForSegment(int segment) const
{
    // The range tests come first so that the vector is not read out of bounds.
    return segment >= 0 && segment < numberOfSegments() && segmentEnabled_[static_cast<size_t>(segment)];
}

void SegmentedControl::setEnabled(bool enabled, int segment)
{
    if (segment >= 0 && segment < numberOfSegments())
        segmentEnabled_[static_cast<size_t>(segment)] = enabled;
    noteDisplayChange();
}

bool SegmentedControl::tapSegment(int segment)
{
    if (!isEnabled() || !isEnabledForSegment(segment) || segment == selectedSegmentIndex_)
        return false;
    // Stored before the actions are sent, so their handlers read the new index.
    selectedSegmentIndex_ = segment;
    setNeedsDisplay();
    sendActions(ControlEvent::ValueChanged);
    return true;
}

bool SegmentedControl::handleTap(int, std::optional<Point> location)
{
    // An empty control or one without width would divide by zero below.
    if (!isEnabled() || titles_.empty() || bounds().width() <= 0)
        return false;
    double x = location ? location->x : bounds().midX();
    // At width 300 with three segments, x = 250 gives 2.5 and so segment 2. x = 300 gives 3, which
    // the clamp below brings back to 2. Without a location the middle is used.
    int segment = static_cast<int>(std::floor(x / (bounds().width() / numberOfSegments())));
    // The result is dropped: the tap counts as handled even when the segment is disabled or
    // already selected.
    tapSegment(std::clamp(segment, 0, numberOfSegments() - 1));
    return true;
}

Size SegmentedControl::intrinsicContentSize() const
{
    // All segments get the width of the widest: titles 20 and 44 wide give 60 each, 120 in all.
    double widest = 0;
    for (auto const& title : titles_)
        widest = std::max(widest, textSize(title, Font::systemFont(13)).width + 16);
    return { widest * static_cast<double>(titles_.size()), 32 };
}

}
