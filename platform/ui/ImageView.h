// ImageView.h - shows an image, or cycles through animation images.
#pragma once

#include "platform/ui/View.h"

#include <memory>
#include <vector>

namespace ui {

/// Stands in for the platform image view. Animation is a state, not a timer: nothing is drawn,
/// so `isAnimating` is what screens and tests read. User interaction is off by default.
class ImageView : public View {
public:
    ImageView();
    explicit ImageView(std::shared_ptr<Image> image);
    explicit ImageView(Rect frame);
    explicit ImageView(Coder const& coder);
    ~ImageView() override;

    /// Reactive extensions (Reactive.h).
    Reactive<ImageView> rx();

    std::shared_ptr<Image> const& image() const { return image_; }
    void setImage(std::shared_ptr<Image> image);
    std::shared_ptr<Image> highlightedImage;
    bool isHighlighted = false;

    std::vector<std::shared_ptr<Image>> animationImages;
    double animationDuration = 0;
    int animationRepeatCount = 0;
    /// Starts only when there are animation images, as on the platform.
    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return isAnimating_; }

    Size intrinsicContentSize() const override;
    Size sizeThatFits(Size size) const override;

private:
    std::shared_ptr<Image> image_;
    bool isAnimating_ = false;
};

}
