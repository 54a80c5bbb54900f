/*
 * Moves a view's window over larger content by changing its bounds origin. Offsets set in code and
 * offsets from a drag all end in the one-argument setContentOffset, which asks for layout, then
 * calls the subclass hook, then the delegate. A drag first fits its target to the limits that
 * content size, insets and bounds give, while an offset set in code skips that step.
 */
#include "platform/ui/ScrollView.h"

#include "platform/dispatch/MainQueue.h"

#include <algorithm>
#include <cmath>

namespace ui {

ScrollViewDelegate::~ScrollViewDelegate() = default;

ScrollView::ScrollView()
    : ScrollView(Rect {})
{
}

ScrollView::ScrollView(Rect frame)
    : View(frame)
{
}

ScrollView::ScrollView(Coder const& coder)
    : View(coder)
{
}

ScrollView::~ScrollView() = default;

void ScrollView::setContentOffset(Point offset)
{
    // An unchanged offset is silent, so a delegate that sets the same offset again from its own
    // callback does not recurse.
    if (offset == contentOffset())
        return;
    setBoundsOrigin(offset);
    setNeedsLayout();
    contentOffsetDidChange();
    if (auto keep = scrollDelegate())
        keep->scrollViewDidScroll(*this);
}

void ScrollView::setContentOffset(Point offset, bool animated)
{
    // The offset jumps at once even when animated; only the report of the end is put off.
    setContentOffset(offset);
    if (!animated)
        return;
    // The queued task holds the view weakly, so a view destroyed before the task runs is not kept
    // alive and nothing is reported.
    dispatch::MainQueue::main().async([weak = weak_from_this()] {
        auto self = std::static_pointer_cast<ScrollView>(weak.lock());
        if (!self)
            return;
        if (auto keep = self->scrollDelegate())
            keep->scrollViewDidEndScrollingAnimation(*self);
    });
}

void ScrollView::setContentSize(Size size)
{
    if (size == contentSize_)
        return;
    // Must be worked out before contentSize_ is overwritten.
    bool shrank = size.width < contentSize_.width || size.height < contentSize_.height;
    contentSize_ = size;
    setNeedsLayout();
    // A list that reloads shorter would otherwise stay scrolled past its last row, showing none.
    Point offset = contentOffset();
    Point maximum = maximumContentOffset();
    // Only the far end is enforced. In bounds 400 high without insets, content going from 1000 to
    // 300 brings an offset of 500 back to 0.
    Point kept { std::min(offset.x, maximum.x), std::min(offset.y, maximum.y) };
    if (shrank && kept != offset) {
        // This call already runs contentOffsetDidChange, hence the return before the one below.
        setContentOffset(kept);
        return;
    }
    // The offset is the same, but another part of the content may now lie in view, so subclasses
    // are told all the same.
    contentOffsetDidChange();
}

void ScrollView::setContentInset(EdgeInsets inset)
{
    if (inset == contentInset_)
        return;
    contentInset_ = inset;
    setNeedsLayout();
}

Point ScrollView::minimumContentOffset() const { return { -contentInset_.left, -contentInset_.top }; }

Point ScrollView::maximumContentOffset() const
{
    // Content smaller than the bounds would give a maximum below the minimum; raising it to the
    // minimum keeps the range valid for std::clamp.
    Point minimum = minimumContentOffset();
    return { std::max(minimum.x, contentSize_.width + contentInset_.right - bounds().width()),
        std::max(minimum.y, contentSize_.height + contentInset_.bottom - bounds().height()) };
}

Point ScrollView::clamped(Point offset) const
{
    Point minimum = minimumContentOffset();
    Point maximum = maximumContentOffset();
    offset = { std::clamp(offset.x, minimum.x, maximum.x), std::clamp(offset.y, minimum.y, maximum.y) };
    if (isPagingEnabled) {
        double pageWidth = bounds().width();
        double pageHeight = bounds().height();
        // Rounding can pass the end, so the result is clamped again. With pages 320 wide and
        // content 800 wide, the maximum is 480: an offset of 500 becomes 480, rounds to page 2 at
        // 640, and returns to 480.
        if (pageWidth > 0)
            offset.x = std::clamp(std::round(offset.x / pageWidth) * pageWidth, minimum.x, maximum.x);
        if (pageHeight > 0)
            offset.y = std::clamp(std::round(offset.y / pageHeight) * pageHeight, minimum.y, maximum.y);
    }
    return offset;
}

bool ScrollView::drag(Point offset)
{
    if (!isScrollEnabled)
        return false;
    auto weak = weak_from_this();
    Point start = contentOffset();
    Point target = clamped(offset);
    if (keyboardDismissMode != KeyboardDismissMode::None)
        endEditing(true);
    isDragging_ = true;
    if (auto keep = scrollDelegate())
        keep->scrollViewWillBeginDragging(*this);
    // The delegate may have released the view, and then no member may be touched.
    if (weak.expired())
        return false;
    setContentOffset(target);
    isDragging_ = false;
    if (auto keep = scrollDelegate())
        keep->scrollViewDidEndDragging(*this, /*willDecelerate=*/true);
    // Compares two locals, so the answer can be given even when the view is gone.
    if (weak.expired())
        return target != start;
    if (auto keep = scrollDelegate())
        keep->scrollViewDidEndDecelerating(*this);
    return target != start;
}

bool ScrollView::swipePage(int direction, bool horizontal)
{
    // Going through drag gives a swipe the same limits, page snapping and delegate calls as a
    // drag.
    Point offset = contentOffset();
    if (horizontal)
        offset.x += direction * bounds().width();
    else
        offset.y += direction * bounds().height();
    return drag(offset);
}

}
