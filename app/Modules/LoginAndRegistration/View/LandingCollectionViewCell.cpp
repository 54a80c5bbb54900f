/*
 * Builds the carousel's cell in code, with a picture across the whole cell and a spinner over its
 * middle. make lays the views out at 375 by 300, and layoutSubviews refits both to the bounds the
 * cell really gets.
 */
#include "app/Modules/LoginAndRegistration/View/LandingCollectionViewCell.h"

#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/SceneBuilder.h"

namespace plenwick {

LandingCollectionViewCell::LandingCollectionViewCell() = default;

LandingCollectionViewCell::LandingCollectionViewCell(ui::Coder const& coder)
    : ui::CollectionViewCell(coder)
{
}

LandingCollectionViewCell::~LandingCollectionViewCell() = default;

std::shared_ptr<ui::CollectionViewCell> LandingCollectionViewCell::make()
{
    auto cell = std::make_shared<LandingCollectionViewCell>(ui::Coder { identifier });
    cell->setFrame({ 0, 0, 375, 300 });
    ui::SceneBuilder b(*cell, nullptr);
    cell->mainImageView = b.add<ui::ImageView>("mainImageView", { 0, 0, 375, 300 }, cell->contentView());
    // The server's pictures are shown whole, whatever the phone's proportions.
    cell->mainImageView->setContentMode(ui::ContentMode::ScaleAspectFit);
    cell->mainImageView->setClipsToBounds(true);
    cell->activityIndicator = b.add<ui::ActivityIndicatorView>("activityIndicator", { 169, 131, 37, 37 }, cell->contentView());
    b.finish();
    // Called once the outlets are connected, in the order a cell loaded from a nib would see.
    cell->awakeFromNib();
    return cell;
}

void LandingCollectionViewCell::layoutSubviews()
{
    ui::CollectionViewCell::layoutSubviews();
    auto area = bounds();
    mainImageView->setFrame(area);
    // 18.5 is half the spinner's side of 37. In a 375 by 300 cell the origin becomes 187.5 - 18.5
    // = 169 and 150 - 18.5 = 131.5, about where make put it.
    activityIndicator->setFrame({ area.midX() - 18.5, area.midY() - 18.5, 37, 37 });
}

}
