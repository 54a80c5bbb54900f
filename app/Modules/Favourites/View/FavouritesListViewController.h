// FavouritesListViewController.h - favourite transactions.
#pragma once

#include "app/CustomViews/NoRecordViewProtocol.h"
#include "app/Helper/ToastMessage.h"
#include "app/Modules/Favourites/View/FavouritesTableViewCell.h"
#include "app/Modules/Favourites/ViewModel/FavouritesViewModel.h"
#include "app/Shell/FloatingButtonRule.h"
#include "app/Shell/Reinitiate.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Subjects.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <vector>

namespace plenwick {

/// The investor's favourite transactions, loaded on open, after each filter and on Retry. A row
/// starts the same transaction again (as a new one) or is removed after a confirmation. Opened
/// by the home screen's favourites tile with nothing set on it.
class FavouritesListViewController : public ui::ViewController, public ShowsFloatingButton,
                                     public NoRecordViewProtocol,
                                     public Reinitiate,
                                     public ToastMessage,
                                     public FavoritesCellDelegate {
public:
    FavouritesListViewController();
    ~FavouritesListViewController() override;

    ui::Outlet<ui::TableView> favouritesListTableView { this, "favouritesListTableView" };
    FavouritesViewModel viewModel;
    rx::Variable<std::vector<FavouritesCellViewModel>> dataSource { {} };
    bool const isFromFavorite = true;
    /// The app's data controller unless a test gives another.
    std::shared_ptr<FavouritesListAPI> API;

    void viewDidLoad() override;
    void backButtonTapped();
    /// Presents the filter sheet on a copy of the current filter.
    void filterButtonTapped();

    void deleteButtonTapped(int index) override;
    void editButtonTapped(int index) override;
    void applyFilter(FavouriteFilterModel const& filterModel);
    void retryActionTapped();

    rx::DisposeBag disposeBag;

protected:
    ui::ViewController& reinitiatingScreen() override { return *this; }
    rx::DisposeBag& reinitiateBag() override { return disposeBag; }
    bool reopensFavourite() const override { return isFromFavorite; }

private:
    void favouritesList();
    void deleteTransaction(std::string const& transactionID);

    rx::SerialDisposable listRequest_; // a newer filter's load replaces the one in flight
};

}
