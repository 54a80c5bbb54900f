/*
 * Keeps a spinner's animating flag and its visibility in step, without drawing anything itself. It
 * begins at rest and therefore hidden; starting and stopping change the visibility only while
 * hidesWhenStopped_ is set.
 */
#include "platform/ui/ActivityIndicatorView.h"

namespace ui {

ActivityIndicatorView::ActivityIndicatorView()
    : ActivityIndicatorView(Rect {})
{
}

ActivityIndicatorView::ActivityIndicatorView(ActivityIndicatorStyle style)
    : ActivityIndicatorView(Rect {})
{
    this->style = style;
}

ActivityIndicatorView::ActivityIndicatorView(Rect frame)
    : View(frame)
{
    setHidden(true);
}

ActivityIndicatorView::ActivityIndicatorView(Coder const& coder)
    : View(coder)
{
    setHidden(true);
}

ActivityIndicatorView::~ActivityIndicatorView() = default;

void ActivityIndicatorView::startAnimating()
{
    isAnimating_ = true;
    if (hidesWhenStopped_)
        setHidden(false);
}

void ActivityIndicatorView::stopAnimating()
{
    isAnimating_ = false;
    if (hidesWhenStopped_)
        setHidden(true);
}

void ActivityIndicatorView::setHidesWhenStopped(bool hides)
{
    hidesWhenStopped_ = hides;
    // Turning the option on hides a spinner already at rest. Turning it off does not bring a
    // hidden one back.
    if (hides && !isAnimating_)
        setHidden(true);
}

Size ActivityIndicatorView::intrinsicContentSize() const
{
    bool large = style == ActivityIndicatorStyle::Large || style == ActivityIndicatorStyle::WhiteLarge;
    return large ? Size { 37, 37 } : Size { 20, 20 };
}

}
