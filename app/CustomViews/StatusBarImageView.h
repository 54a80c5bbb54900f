// StatusBarImageView.h - the image behind the status bar.
#pragma once

#include "platform/ui/ImageView.h"

#include <memory>

namespace plenwick {

/// Dark blue behind its image at every layout pass; the image is left alone.
class StatusBarImageView : public ui::ImageView {
public:
    explicit StatusBarImageView(ui::Rect frame = {});
    explicit StatusBarImageView(ui::Coder const& coder);
    explicit StatusBarImageView(std::shared_ptr<ui::Image> image);
    StatusBarImageView(std::shared_ptr<ui::Image> image, std::shared_ptr<ui::Image> highlightedImage);
    ~StatusBarImageView() override;

    void layoutSubviews() override;
};

}
