// LandingCarousel.h - the server's pictures on the sign-in screens, one per page.
#pragma once

#include "app/Modules/LoginAndRegistration/ViewModel/CrouselImageCellViewModel.h"
#include "platform/ui/CollectionView.h"

#include <memory>
#include <optional>
#include <vector>

namespace rx {
class DisposeBag;
}

namespace ui {
class ActivityIndicatorView;
class PageControl;
class ViewController;
}

namespace plenwick {

/// The carousel of the landing screen and the PIN check: the data source and delegate of a
/// horizontally paging collection view (one picture fills it) and the keeper of its page dots.
/// The screen owns it; the collection view and the dots are the screen's, so it must not
/// outlive them.
class LandingCarousel final : public ui::CollectionViewDataSource, public ui::CollectionViewDelegate {
public:
    LandingCarousel(ui::CollectionView& collectionView, ui::PageControl& pageContol);
    ~LandingCarousel() override;

    /// Becomes the collection view's data source and delegate; the dots start with no pages.
    static std::shared_ptr<LandingCarousel> attach(ui::CollectionView& collectionView, ui::PageControl& pageContol);

    /// Requests the picture list once, for the life of `screen`'s `disposeBag`. `activityIndicator`,
    /// when given, spins until the reply. A failure shows its message as a toast on `screen`; a
    /// list becomes the pages.
    void getImages(ui::ViewController& screen, ui::ActivityIndicatorView* activityIndicator, rx::DisposeBag& disposeBag);

    /// The pages; none until the list has arrived.
    std::optional<std::vector<CrouselImageCellViewModel>> const& dataSource() const { return dataSource_; }
    /// A list sets the dots' count and reloads the pictures; none hides the dots.
    void setDataSource(std::optional<std::vector<CrouselImageCellViewModel>> dataSource);

    int numberOfItemsInSection(ui::CollectionView& collectionView, int section) override;
    /// Starts the cell's spinner and loads its picture; the spinner stops when the load ends,
    /// whether a picture came or not. A page without an address stays blank.
    std::shared_ptr<ui::CollectionViewCell> cellForItemAt(ui::CollectionView& collectionView, ui::IndexPath indexPath) override;
    /// Every picture is as large as the collection view.
    ui::Size sizeForItemAt(ui::CollectionView& collectionView, ui::CollectionViewFlowLayout& layout, ui::IndexPath indexPath) override;
    /// The dot of the page the swipe ended on.
    void scrollViewDidEndDecelerating(ui::ScrollView& scrollView) override;

private:
    ui::CollectionView& collectionView_;
    ui::PageControl& pageContol_;
    std::optional<std::vector<CrouselImageCellViewModel>> dataSource_;
};

}
