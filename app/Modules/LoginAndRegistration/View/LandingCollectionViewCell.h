// LandingCollectionViewCell.h - one picture of the sign-in screens' carousel.
#pragma once

#include "platform/ui/CollectionViewCell.h"
#include "platform/ui/Outlet.h"

#include <memory>

namespace ui {
class ActivityIndicatorView;
class ImageView;
}

namespace plenwick {

/// A picture filling the cell, with a spinner over it while it loads.
class LandingCollectionViewCell : public ui::CollectionViewCell {
public:
    /// The carousels' reuse identifier.
    static constexpr char const* identifier = "LandingCollectionViewCell";

    LandingCollectionViewCell();
    explicit LandingCollectionViewCell(ui::Coder const& coder);
    ~LandingCollectionViewCell() override;

    /// The cell prototype of the carousels, with its outlets connected.
    static std::shared_ptr<ui::CollectionViewCell> make();

    // Outlets, into the cell's own tree.
    ui::Outlet<ui::ImageView> mainImageView { this, "mainImageView" };
    ui::Outlet<ui::ActivityIndicatorView> activityIndicator { this, "activityIndicator" };

    /// Keeps the picture across the whole cell and the spinner in its middle.
    void layoutSubviews() override;
};

}
