/*
 * Shows the favourites list and keeps its table in step with dataSource. viewDidLoad binds the
 * table once; after that, rows change on screen by setting dataSource. favouritesList loads the
 * rows for the filter held in viewModel, and both Retry and a new filter go back through it. Edit
 * and delete arrive from the cells as a row index, which is checked against the current rows
 * before use. A load sits in listRequest_, where the next one replaces it, while deletes sit in
 * disposeBag and run to their end beside it.
 */
#include "app/Modules/Favourites/View/FavouritesListViewController.h"

#include "app/CustomViews/ListEmptyStates.h"
#include "app/Helper/Constants.h"
#include "app/Helper/OverlaidRequest.h"
#include "app/Modules/Favourites/View/FavoriteFilterViewController.h"
#include "app/Modules/FolioCreation/View/FolioPageSupport.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Reactive.h"
#include "platform/ui/TableView.h"

#include <algorithm>

namespace plenwick {

FavouritesListViewController::FavouritesListViewController()
    : API(std::make_shared<FavouritesListDataController>())
{
}

FavouritesListViewController::~FavouritesListViewController()
{
    // The load's callbacks hold a bare `this`, so the load ends before the members they use are
    // destroyed.
    listRequest_.dispose();
}

void FavouritesListViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    overlayWhileBusy(viewModel.activity).disposed(disposeBag);
    // Weak, because the binding lives in this screen's own disposeBag: a strong reference in the
    // lambda would keep the screen alive for good.
    auto self = weakSelfAs<FavoritesCellDelegate>();
    favouritesListTableView->rx()
        .items<FavouritesTableViewCell>(dataSource.asObservable(), "FavouritesTableViewCell",
            [self](int row, FavouritesCellViewModel const& model, FavouritesTableViewCell& cell) {
                cell.selectionStyle = ui::TableViewCellSelectionStyle::None;
                cell.delegate = self;
                // Cells are reused, so the tag is written on every bind; it is how a tap finds its
                // row.
                cell.editButton->tag = row;
                cell.deleteButton->tag = row;
                cell.setBackgroundColor(ui::Color::clear());
                cell.configCell(model);
                cell.layoutIfNeeded();
            })
        .disposed(disposeBag);
    // This first request is built before the filter is set. Its parameters come out the same
    // either way: type "ALL" and two empty dates.
    favouritesList();
    viewModel.initializeFilterModel();
    favouritesListTableView->estimatedRowHeight = 130;
    favouritesListTableView->rowHeight = ui::TableView::automaticDimension;
}

void FavouritesListViewController::favouritesList()
{
    // Otherwise the message of an earlier empty load would stay up over the new rows.
    removeNoRecordView();
    // Replacing the earlier load also keeps its late reply from overwriting the rows of a newer
    // filter.
    listRequest_.setDisposable(subscribeOverlaid<FavouriteRowsReply>(
        viewModel.favouritesListAPI(API), viewModel.activity,
        [this](FavouriteRowsReply const& reply) {
            // A failed reply leaves the rows as they were.
            if (reply.success && reply.payload)
                dataSource.setValue(*reply.payload);
            // An empty list says there is none, as a reply without one does.
            if (reply.success && reply.payload && !reply.payload->empty())
                return;
            addNoRecordsFoundView(*this, reply.success ? "No Records Found" : reply.message);
        },
        [this](std::string const& message) {
            addErrorView(*this, message, weakCall(&FavouritesListViewController::retryActionTapped));
            showToastMessage(message);
        }));
}

void FavouritesListViewController::retryActionTapped()
{
    // favouritesList takes down the no-record view but not the error view, so that is done here.
    removeErrorViews(*this);
    favouritesList();
}

void FavouritesListViewController::filterButtonTapped()
{
    auto sheet = instantiate<FavoriteFilterViewController>(AppStoryboard::favourites);
    if (!sheet)
        return;
    // The sheet edits its own filter; the list's filter changes when applyFilter receives the
    // result.
    sheet->viewModel = FavouriteFilterViewModel(viewModel.favouriteFilterModel.value_or(FavouriteFilterModel {}));
    sheet->onApplyFilter = weakCall(&FavouritesListViewController::applyFilter);
    present(sheet, true);
}

void FavouritesListViewController::applyFilter(FavouriteFilterModel const& filterModel)
{
    viewModel.favouriteFilterModel = filterModel;
    removeErrorViews(*this);
    // Rows of the old filter must not stand under the new one while the request runs, or after it
    // fails.
    dataSource.setValue({});
    favouritesList();
}

void FavouritesListViewController::deleteButtonTapped(int index)
{
    auto rows = dataSource.value();
    // The sign is tested before the cast, since -1 as size_t would be a huge number. With 3 rows,
    // indexes 0 to 2 pass.
    if (index < 0 || static_cast<size_t>(index) >= rows.size())
        return;
    // The id is kept rather than the index, because the rows may change while the confirmation is
    // open.
    auto id = rows[static_cast<size_t>(index)].favouritesModel.transactionId.value_or("");
    confirmDelete(*this, [this, id] { deleteTransaction(id); });
}

void FavouritesListViewController::deleteTransaction(std::string const& transactionID)
{
    subscribeOverlaid<StatusReply>(
        viewModel.deleteFavouritesTransaction(API, transactionID), viewModel.activity,
        [this, transactionID](StatusReply const& reply) {
            if (!reply.success) {
                showToastMessage(reply.message);
                return;
            }
            // Rows are read again on the reply and searched by id. Deleting B from A, B, C leaves
            // A, C, wherever B stands by then.
            auto rows = dataSource.value();
            auto found = std::ranges::find_if(rows, [&](auto const& row) { return row.favouritesModel.transactionId.value_or("") == transactionID; });
            // A reload may have dropped the row already; then there is nothing to remove.
            if (found == rows.end())
                return;
            rows.erase(found);
            // Must be read before the move on the next line, which leaves `rows` without a
            // dependable content.
            bool none = rows.empty();
            dataSource.setValue(std::move(rows));
            if (none)
                addNoRecordsFoundView(*this);
            showToastMessage(reply.message);
        },
        [this](std::string const& message) { showToastMessage(message); })
        .disposed(disposeBag);
}

void FavouritesListViewController::editButtonTapped(int index)
{
    auto rows = dataSource.value();
    if (index < 0 || static_cast<size_t>(index) >= rows.size())
        return;
    // Refers into the local copy `rows`, so it stays valid for this call whatever happens to
    // dataSource.
    auto const& favourite = rows[static_cast<size_t>(index)].favouritesModel;
    reinitiateTransaction(favourite.transactionId.value_or(""), favourite.transactionType.value_or(""));
}

void FavouritesListViewController::backButtonTapped()
{
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}

}
