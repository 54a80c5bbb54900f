/*
 * Asks for one list of schemes, chosen by mode and transaction type, and shows it in a table that
 * follows `dataSource`. The reply's rows are kept whole in `viewModel`; typing and filtering
 * compute a new subset from there and put it in `dataSource`, so no further request is made. The
 * opener must set the mode, type, folio and delegate before the view loads, because viewDidLoad
 * reads them once to choose the request.
 */
#include "app/Modules/InitiateTransaction/Common/View/SchemeListViewController.h"

#include "app/CustomViews/NoRecordView.h"
#include "app/Helper/Constants.h"
#include "app/Helper/EditingMoment.h"
#include "app/Helper/OverlaidRequest.h"
#include "app/Modules/InitiateTransaction/Common/DataController/TransactionDataController.h"
#include "app/Modules/InitiateTransaction/Common/View/SchemeFilterViewController.h"
#include "app/Modules/InitiateTransaction/Common/View/SchemeListProtocol.h"
#include "app/Modules/InitiateTransaction/Common/View/SchemeListTableViewCell.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/rx/Error.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Reactive.h"
#include "platform/ui/TableView.h"

namespace plenwick {

SchemeListViewController::SchemeListViewController()
    : API(std::make_shared<TransactionDataController>())
{
}

// `disposeBag` is the last member declared, so it is destroyed first: subscriptions that capture
// `this` end while the view model and `dataSource` still exist.
SchemeListViewController::~SchemeListViewController() = default;

void SchemeListViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    overlayWhileBusy(viewModel.activity).disposed(disposeBag);
    filterButton->setHidden(isSource);
    searchBar->delegate = selfAs<ui::SearchBarDelegate>();
    showSearch(false); // until the rows come
    // The order matters: an instant redemption with a folio would also match the second branch,
    // which asks for the ordinary source list. This branch goes ahead without a folio and sends an
    // empty one, while the second needs both folio and type.
    if (isSource && transactionType == TransactType::instantRedeem)
        load(viewModel.sourceSchemesForRedeem(API, folio.value_or(""), *transactionType));
    else if (isSource && transactionType && folio)
        load(viewModel.sourceSchemeList(API, *folio, *transactionType));
    else if (!isSource && transactionType)
        load(viewModel.targetSchemeList(API, isDistributor.value_or(false), *transactionType));
    else
        showNoSchemes(); // an opener that gave too little to ask for a list
    tableView->rx()
        .items<SchemeListTableViewCell>(dataSource.asObservable(), "SchemeListTableViewCell",
            [](int, SchemeCellViewModel const& row, SchemeListTableViewCell& cell) {
                cell.showGridSelection();
                cell.setSchemeCellViewModel(row);
            })
        .disposed(disposeBag);
    tableView->rx()
        .modelSelected<SchemeCellViewModel>()
        .subscribe([this](SchemeCellViewModel const& row) { rowTapped(row); })
        .disposed(disposeBag);
    tableView->setTableFooterView(std::make_shared<ui::View>());
    tableView->estimatedRowHeight = 50;
    tableView->rowHeight = ui::TableView::automaticDimension;
}

void SchemeListViewController::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    didApplyFilter(filterType);
}

// Handles the reply of whichever list was chosen. A refusal shows the empty view and a toast, an
// empty list the empty view alone, and a thrown error the toast alone.
void SchemeListViewController::load(rx::Observable<SchemeRowsReply> const& rows)
{
    removeNoRecordView();
    // Taken before the request starts, so that the late reply brings up the search box only if the
    // user has not moved on to a field in the meantime.
    EditingMoment asked;
    trackRequest(rows, viewModel.activity).subscribe(
            [this, asked](SchemeRowsReply const& reply) {
                if (!reply.success) {
                    showNoSchemes();
                    // Offline or refused reads otherwise as an empty list.
                    showToastMessage(reply.message);
                    return;
                }
                viewModel.schemeCellViewModels = reply.payload;
                if (!reply.payload)
                    return;
                // Set before the empty check, so that an empty reply also clears the table.
                dataSource.setValue(*reply.payload);
                if (reply.payload->empty()) {
                    showNoSchemes();
                    return;
                }
                showSearch(true);
                asked.raise(searchBar);
            },
            [this](std::exception_ptr error) {
                showToastMessage(rx::localizedDescription(error));
            })
        .disposed(disposeBag);
}

void SchemeListViewController::showNoSchemes()
{
    auto noRecord = std::make_shared<NoRecordView>(mainScreenFrame());
    noRecord->descriptionLbl->setText("No Schemes Found");
    noRecord->titleLbl->setText("");
    view()->addSubview(noRecord);
}

// The opener is told before the pop, while this page is still on the stack. The delegate is weak,
// so if the opener is gone the page just closes.
void SchemeListViewController::rowTapped(SchemeCellViewModel const& row)
{
    viewModel.selectedScheme = row.schemeModel;
    if (auto opener = delegate.lock())
        opener->didSelectScheme(row.schemeModel);
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}

// Remembers the type, then shows every loaded row of it, ignoring any search text; callers that
// want the box to agree with the rows clear its text first.
void SchemeListViewController::didApplyFilter(std::string const& schemeType)
{
    filterType = schemeType;
    dataSource.setValue(viewModel.rowsOfType(filterType));
}

// Works from the loaded rows, not the rows shown, so deleting a letter brings back rows that the
// longer text had hidden. The type in force still applies.
void SchemeListViewController::textDidChange(ui::SearchBar&, std::string const& searchText)
{
    dataSource.setValue(viewModel.rowsMatching(searchText, filterType));
}

void SchemeListViewController::searchBarSearchButtonClicked(ui::SearchBar& bar)
{
    bar.resignFirstResponder();
}

// The list's bottom edge stays put and only its top moves. With a search view from 64 to 120 and a
// list ending at 600, shown gives top 120 and height 480, hidden gives top 64 and height 536. The
// top comes from the search view, not from the list's present frame, so repeated calls do not add
// up.
void SchemeListViewController::showSearch(bool shown)
{
    searchView->setHidden(!shown);
    auto list = tableView->frame();
    double top = shown ? searchView->frame().maxY() : searchView->frame().minY();
    tableView->setFrame({ list.minX(), top, list.width(), list.maxY() - top });
}

void SchemeListViewController::searchTapped()
{
    showSearch(true);
    searchBar->becomeFirstResponder();
}

void SchemeListViewController::dismissSearchTapped()
{
    showSearch(false);
    searchBar->setText("");
    didApplyFilter(filterType);
    searchBar->resignFirstResponder();
}

// The search text goes first because applying a type shows all its rows, whatever was typed. The
// filter page starts from the type in force and reports its choice to didApplyFilter.
void SchemeListViewController::filterTapped()
{
    searchBar->setText("");
    auto filter = instantiate<SchemeFilterViewController>(AppStoryboard::switchStory);
    filter->selectedType = filterType;
    filter->onApplyFilter = weakCall(&SchemeListViewController::didApplyFilter);
    present(filter, true);
}

void SchemeListViewController::backTapped()
{
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}

}
