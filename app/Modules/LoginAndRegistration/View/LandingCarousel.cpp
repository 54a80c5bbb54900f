/*
 * Feeds a paging collection view with the server's pictures and keeps the page dots in step with
 * it. attach installs the object as data source and delegate, getImages requests the list, and
 * setDataSource stores it and reloads, after which the collection view asks back for the count,
 * cells and sizes. Until a list arrives the count is zero.
 */
#include "app/Modules/LoginAndRegistration/View/LandingCarousel.h"

#include "app/Helper/Extension/ImageViewImageFrom.h"
#include "app/Helper/ToastMessage.h"
#include "app/Modules/LoginAndRegistration/DataController/RegistrationDataController.h"
#include "app/Modules/LoginAndRegistration/View/LandingCollectionViewCell.h"
#include "app/Modules/LoginAndRegistration/ViewModel/LandingViewModel.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Error.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/ViewController.h"

#include <cmath>

namespace plenwick {

LandingCarousel::LandingCarousel(ui::CollectionView& collectionView, ui::PageControl& pageContol)
    : collectionView_(collectionView)
    , pageContol_(pageContol)
{
}

LandingCarousel::~LandingCarousel() = default;

std::shared_ptr<LandingCarousel> LandingCarousel::attach(ui::CollectionView& collectionView, ui::PageControl& pageContol)
{
    auto carousel = std::make_shared<LandingCarousel>(collectionView, pageContol);
    collectionView.dataSource = carousel;
    collectionView.delegate = carousel;
    pageContol.setNumberOfPages(0);
    return carousel;
}

void LandingCarousel::getImages(ui::ViewController& screen, ui::ActivityIndicatorView* activityIndicator, rx::DisposeBag& disposeBag)
{
    if (activityIndicator) {
        activityIndicator->setHidden(false);
        activityIndicator->startAnimating();
    }
    // Copied into both handlers below, so the spinner ends on a reply and on an error alike. The
    // null test serves screens that pass no indicator.
    auto stop = [activityIndicator] {
        if (activityIndicator) {
            activityIndicator->stopAnimating();
            activityIndicator->setHidden(true);
        }
    };
    // The bag is the screen's and ends before the screen's views and this carousel go.
    LandingViewModel()
        .getCrouselImages(std::make_shared<RegistrationDataController>())
        .subscribe(
            [this, &screen, stop](CrouselPagesReply const& reply) {
                stop();
                // A refusal shows its message and a list becomes the pages. Success without a list
                // leaves the pages and dots as they were.
                auto const& [success, message, pages] = reply;
                if (!success)
                    showToastMessage(screen, message);
                else if (pages)
                    setDataSource(pages);
            },
            [&screen, stop](std::exception_ptr error) {
                stop();
                showToastMessage(screen, rx::localizedDescription(error));
            })
        .disposed(disposeBag);
}

void LandingCarousel::setDataSource(std::optional<std::vector<CrouselImageCellViewModel>> dataSource)
{
    // Stored before reloadData, because the reload reads the count and the addresses from this
    // member. An empty list is not the same as none: it gives zero dots and a reload to no items,
    // while none hides the dots and returns.
    dataSource_ = std::move(dataSource);
    if (!dataSource_) {
        pageContol_.setHidden(true);
        return;
    }
    pageContol_.setNumberOfPages(static_cast<int>(dataSource_->size()));
    collectionView_.reloadData();
}

int LandingCarousel::numberOfItemsInSection(ui::CollectionView&, int)
{
    return dataSource_ ? static_cast<int>(dataSource_->size()) : 0;
}

std::shared_ptr<ui::CollectionViewCell> LandingCarousel::cellForItemAt(ui::CollectionView& collectionView, ui::IndexPath indexPath)
{
    auto cell = collectionView.dequeue<LandingCollectionViewCell>(LandingCollectionViewCell::identifier, indexPath);
    if (!cell)
        return cell;
    std::string url;
    // An index outside the list leaves the address empty, which ends in a blank cell with its
    // spinner stopped instead of a read past the end.
    if (dataSource_ && indexPath.item() >= 0 && static_cast<size_t>(indexPath.item()) < dataSource_->size())
        url = (*dataSource_)[static_cast<size_t>(indexPath.item())].imageUrl;
    cell->activityIndicator->setHidden(false);
    cell->activityIndicator->startAnimating();
    // A reused cell must not show the picture of the page it was before.
    cell->mainImageView->setImage(nullptr);
    // The load may end after the cell has been destroyed. The weak pointer then fails to lock and
    // the callback touches nothing.
    std::weak_ptr<LandingCollectionViewCell> weakCell = cell;
    auto loaded = [weakCell] {
        auto shown = weakCell.lock();
        if (shown) {
            shown->activityIndicator->stopAnimating();
            shown->activityIndicator->setHidden(true);
        }
    };
    // A page without an address stays blank: there is nothing to fetch.
    if (url.empty())
        loaded();
    else
        imageFrom(*cell->mainImageView, url, nullptr, loaded);
    return cell;
}

ui::Size LandingCarousel::sizeForItemAt(ui::CollectionView& collectionView, ui::CollectionViewFlowLayout&, ui::IndexPath)
{
    return collectionView.frame().size;
}

void LandingCarousel::scrollViewDidEndDecelerating(ui::ScrollView& scrollView)
{
    double width = scrollView.frame().width();
    if (width <= 0)
        return;
    // Pages count from zero: at a width of 375 an offset of 750 gives 750 / 375 = 2, the third
    // dot, while 749 is still rounded down to 1. The check above keeps a view without width from
    // being divided by.
    pageContol_.setCurrentPage(static_cast<int>(std::floor(scrollView.contentOffset().x / width)));
}

}
