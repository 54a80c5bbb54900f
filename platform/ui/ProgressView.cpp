/*
 * Clamps progress to 0...1 and redraws only when the clamped value differs: at 1.0, setting 1.5
 * does nothing. The animated argument has no effect.
 */
#include "platform/ui/ProgressView.h"

#include <algorithm>

namespace ui {

ProgressView::ProgressView()
    : ProgressView(Rect {})
{
}

ProgressView::ProgressView(Rect frame)
    : View(frame)
{
}

ProgressView::ProgressView(Coder const& coder)
    : View(coder)
{
}

ProgressView::~ProgressView() = default;

void ProgressView::setProgress(float progress, bool)
{
    progress = std::clamp(progress, 0.0f, 1.0f);
    if (progress == progress_)
        return;
    progress_ = progress;
    setNeedsDisplay();
}

}
