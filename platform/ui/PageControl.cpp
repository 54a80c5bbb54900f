/*
 * Keeps a page index inside the page count and turns taps into one-page steps. The setters clamp
 * and redraw without sending an action; a tap that really moves the page also sends ValueChanged,
 * so code that sets the page must update its own content.
 */
#include "platform/ui/PageControl.h"

#include <algorithm>

namespace ui {

PageControl::PageControl()
    : PageControl(Rect {})
{
}

PageControl::PageControl(Rect frame)
    : Control(frame)
{
}

PageControl::PageControl(Coder const& coder)
    : Control(coder)
{
}

PageControl::~PageControl() = default;

void PageControl::setNumberOfPages(int pages)
{
    numberOfPages_ = std::max(0, pages);
    // Going from 5 pages to 3 while on page 4 moves to page 2. With no pages the inner max keeps
    // the upper bound at 0, since clamp needs ordered bounds.
    currentPage_ = std::clamp(currentPage_, 0, std::max(0, numberOfPages_ - 1));
    setNeedsDisplay();
}

void PageControl::setCurrentPage(int page)
{
    page = std::clamp(page, 0, std::max(0, numberOfPages_ - 1));
    if (page == currentPage_)
        return;
    currentPage_ = page;
    setNeedsDisplay();
}

bool PageControl::handleTap(int, std::optional<Point> location)
{
    if (!isEnabled() || numberOfPages_ < 2)
        return false;
    // A tap without a location counts as forward. On page 2 of 3, forward clamps back to 2 and the
    // tap is refused.
    bool forward = !location || location->x >= bounds().midX();
    int page = std::clamp(currentPage_ + (forward ? 1 : -1), 0, numberOfPages_ - 1);
    if (page == currentPage_)
        return false;
    currentPage_ = page;
    setNeedsDisplay();
    sendActions(ControlEvent::ValueChanged);
    return true;
}

Size PageControl::intrinsicContentSize() const { return { numberOfPages_ * 16.0, 26 }; }

}
