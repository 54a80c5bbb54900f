/*
 * Holds an image and reports its size as the view's natural size, while animation is just a flag
 * that starting and stopping flip.
 */
#include "platform/ui/ImageView.h"

#include "platform/ui/Image.h"

namespace ui {

ImageView::ImageView()
    : ImageView(Rect {})
{
}

ImageView::ImageView(std::shared_ptr<Image> image)
    : ImageView(image ? Rect { Point {}, image->size() } : Rect {})
{
    // Moved only here, because the delegated constructor above still needs the image for its
    // frame.
    image_ = std::move(image);
}

ImageView::ImageView(Rect frame)
    : View(frame)
{
    setUserInteractionEnabled(false);
}

ImageView::ImageView(Coder const& coder)
    : View(coder)
{
    setUserInteractionEnabled(false);
}

ImageView::~ImageView() = default;

void ImageView::setImage(std::shared_ptr<Image> image)
{
    // Compares pointers, not pictures: an equal image in another object still triggers layout and
    // display.
    if (image == image_)
        return;
    image_ = std::move(image);
    setNeedsLayout();
    setNeedsDisplay();
}

void ImageView::startAnimating()
{
    if (!animationImages.empty())
        isAnimating_ = true;
    noteDisplayChange();
}

void ImageView::stopAnimating()
{
    isAnimating_ = false;
    noteDisplayChange();
}

Size ImageView::intrinsicContentSize() const
{
    if (!image_)
        return { noIntrinsicMetric, noIntrinsicMetric };
    return image_->size();
}

Size ImageView::sizeThatFits(Size) const { return image_ ? image_->size() : Size {}; }

}
