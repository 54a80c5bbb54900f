/*
 * Lays out an ordered list of views in a row or column. The list holds raw pointers beside the
 * normal subview list, so a view leaving the subviews must leave it too. Layout takes the views
 * that are not hidden, reads their natural sizes, lets the distribution settle lengths and spacing
 * along the axis, then lets the alignment place each view across it. The intrinsic size is built
 * from the same natural sizes.
 */
#include "platform/ui/StackView.h"

#include <algorithm>

namespace ui {

StackView::StackView()
    : StackView(Rect {})
{
}

StackView::StackView(std::vector<std::shared_ptr<View>> arrangedSubviews)
    : StackView(Rect {})
{
    for (auto& view : arrangedSubviews)
        addArrangedSubview(std::move(view));
}

StackView::StackView(Rect frame)
    : View(frame)
{
}

StackView::StackView(Coder const& coder)
    : View(coder)
{
}

StackView::~StackView() = default;

void StackView::addArrangedSubview(std::shared_ptr<View> view) { insertArrangedSubview(std::move(view), arranged_.size()); }

void StackView::insertArrangedSubview(std::shared_ptr<View> view, size_t at)
{
    if (!view)
        return;
    View* raw = view.get();
    // Erasing first turns a repeated insert into a move. The position is limited afterwards
    // because the list may now be shorter: in A, B, C, putting A at 3 leaves B, C, limits the
    // position to 2 and gives B, C, A.
    std::erase(arranged_, raw);
    at = std::min(at, arranged_.size());
    arranged_.insert(arranged_.begin() + static_cast<std::ptrdiff_t>(at), raw);
    // A view that is already a child is not added again; the raw pointer is used because `view`
    // may be moved from.
    if (raw->superview() != this)
        addSubview(std::move(view));
    setNeedsLayout();
}

void StackView::removeArrangedSubview(View* view)
{
    // Ends only the arranging: the view remains a subview and keeps its last frame.
    std::erase(arranged_, view);
    setNeedsLayout();
}

void StackView::willRemoveSubview(View* view)
{
    // Drops the raw pointer before the view can be destroyed, so that layout does not follow a
    // dangling one.
    std::erase(arranged_, view);
    setNeedsLayout();
}

void StackView::setAxis(LayoutAxis axis)
{
    if (axis == axis_)
        return;
    axis_ = axis;
    setNeedsLayout();
}

void StackView::setSpacing(double spacing)
{
    if (spacing == spacing_)
        return;
    spacing_ = spacing;
    setNeedsLayout();
}

void StackView::setDistribution(StackViewDistribution distribution)
{
    if (distribution == distribution_)
        return;
    distribution_ = distribution;
    setNeedsLayout();
}

void StackView::setAlignment(StackViewAlignment alignment)
{
    if (alignment == alignment_)
        return;
    alignment_ = alignment;
    setNeedsLayout();
}

std::vector<View*> StackView::visibleArranged() const
{
    std::vector<View*> visible;
    std::copy_if(arranged_.begin(), arranged_.end(), std::back_inserter(visible), [](View* view) { return !view->isHidden(); });
    return visible;
}

Size StackView::naturalSize(View const* view)
{
    Size intrinsic = view->intrinsicContentSize();
    Size frame = view->frame().size;
    // A negative intrinsic length means the view has none on that axis, and its current frame is
    // used in its place.
    return { intrinsic.width >= 0 ? intrinsic.width : frame.width, intrinsic.height >= 0 ? intrinsic.height : frame.height };
}

void StackView::layoutSubviews()
{
    View::layoutSubviews();
    auto views = visibleArranged();
    if (views.empty())
        return;
    bool vertical = axis_ == LayoutAxis::Vertical;
    double available = vertical ? bounds().height() : bounds().width();
    double cross = vertical ? bounds().width() : bounds().height();
    size_t count = views.size();
    // The early return for no views matters here: count is unsigned, and 0 - 1 would wrap to a
    // huge number.
    double gaps = spacing_ * static_cast<double>(count - 1);

    std::vector<double> lengths(count);
    for (size_t i = 0; i < count; ++i) {
        Size natural = naturalSize(views[i]);
        lengths[i] = vertical ? natural.height : natural.width;
    }
    double total = 0;
    for (double length : lengths)
        total += length;
    double spacing = spacing_;

    switch (distribution_) {
    case StackViewDistribution::FillEqually:
        // With 320 available, spacing 10 and three views, each gets (320 - 20) / 3 = 100.
        std::fill(lengths.begin(), lengths.end(), std::max(0.0, (available - gaps) / static_cast<double>(count)));
        break;
    case StackViewDistribution::FillProportionally:
        // Natural lengths 50 and 100 sharing 300 become 100 and 200. A zero total would divide by
        // zero, so the lengths then stay as they are.
        if (total > 0) {
            for (double& length : lengths)
                length = std::max(0.0, (available - gaps) * length / total);
        }
        break;
    case StackViewDistribution::EqualSpacing:
    case StackViewDistribution::EqualCentering:
        // Lengths stay natural and the gaps grow: three views totalling 180 in 300 get gaps of 60.
        // The set spacing is the least used, so views that are too long run past the end.
        if (count > 1)
            spacing = std::max(spacing_, (available - total) / static_cast<double>(count - 1));
        break;
    case StackViewDistribution::Fill: {
        // Negative when the views need more than there is; the flexible ones then shrink, to zero
        // at the least.
        double leftover = available - gaps - total;
        std::vector<size_t> flexible;
        for (size_t i = 0; i < count; ++i) {
            Size intrinsic = views[i]->intrinsicContentSize();
            if ((vertical ? intrinsic.height : intrinsic.width) < 0)
                flexible.push_back(i);
        }
        // With no flexible view the last one takes the difference. Views of 50 and 80 in 300 with
        // spacing 10 leave 160, so the last becomes 240.
        if (flexible.empty())
            flexible.push_back(count - 1);
        for (size_t i : flexible)
            lengths[i] = std::max(0.0, lengths[i] + leftover / static_cast<double>(flexible.size()));
        break;
    }
    }

    double position = 0;
    for (size_t i = 0; i < count; ++i) {
        Size natural = naturalSize(views[i]);
        double crossLength = vertical ? natural.width : natural.height;
        double crossPosition = 0;
        switch (alignment_) {
        case StackViewAlignment::Fill:
            crossLength = cross;
            break;
        case StackViewAlignment::Center:
            // In a cross length of 100, a view of 40 starts at 30; a view longer than the cross
            // length gets a negative start and sticks out equally on both sides.
            crossPosition = (cross - crossLength) / 2;
            break;
        case StackViewAlignment::Trailing:
        // Baselines are not measured: the last baseline is treated as the trailing edge, and the
        // first as the leading edge.
        case StackViewAlignment::LastBaseline:
            crossPosition = cross - crossLength;
            break;
        case StackViewAlignment::Leading:
        case StackViewAlignment::FirstBaseline:
            break;
        }
        Rect frame = vertical ? Rect { crossPosition, position, crossLength, lengths[i] } : Rect { position, crossPosition, lengths[i], crossLength };
        views[i]->setFrame(frame);
        // Uses the local spacing, which the distribution may have widened, not spacing_.
        position += lengths[i] + spacing;
    }
}

Size StackView::intrinsicContentSize() const
{
    auto views = visibleArranged();
    if (views.empty())
        return { 0, 0 };
    bool vertical = axis_ == LayoutAxis::Vertical;
    // Lengths add up along the axis and the largest counts across it: a column of heights 20 and
    // 30 with spacing 8 is 58 high and as wide as its widest view.
    double along = spacing_ * static_cast<double>(views.size() - 1);
    double across = 0;
    for (View* view : views) {
        Size natural = naturalSize(view);
        along += vertical ? natural.height : natural.width;
        across = std::max(across, vertical ? natural.width : natural.height);
    }
    return vertical ? Size { across, along } : Size { along, across };
}

}
