/*
 * Shows one plan type's list page by page and routes its row buttons to the cancellation or top-up
 * screen. A filter, a reload, the last row coming into view or a retry tap leads to a page request
 * in the view model; the rows then go straight to the table, while replies and failures come here
 * for the count, the empty view and the error view. transactType and API must be settled before
 * viewDidLoad, which hands both over once. A button tap brings only a row number, which is looked
 * up in the rows current at that moment.
 */
#include "app/Modules/SystematicCorner/View/SCListViewController.h"

#include "app/CustomViews/ListEmptyStates.h"
#include "app/CustomViews/NavTitleLabel.h"
#include "app/CustomViews/PageHeadingLabel.h"
#include "app/Modules/SystematicCorner/DataController/SCDataController.h"
#include "app/Modules/SystematicCorner/View/Cell/SCListTableCell.h"
#include "app/Modules/SystematicCorner/View/SCListFilterViewController.h"
#include "app/Modules/SystematicCorner/View/SIPTopUpScreen.h"
#include "app/Modules/SystematicCorner/View/SystematicCancellationDetailsVC.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Reactive.h"
#include "platform/ui/TableView.h"

namespace plenwick {


SCListViewController::SCListViewController()
    : API(std::make_shared<SCDataController>())
{
}

SCListViewController::~SCListViewController() = default;

void SCListViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    // The type and the filter are set before bind, which copies the type into its page requests
    // and asks for page 0 straight away. A type set later would not reach those requests; without
    // one they say "ALL".
    viewModel.transactionType = transactType ? std::optional(std::string(type(*transactType))) : std::nullopt;
    viewModel.initializeFilterModel();
    setupUI();
    // Without a table there is no last row to show, so this source stays silent and only the other
    // triggers ask for pages.
    rx::Observable<rx::Unit> lastRowShown = tableView ? tableView->rx().willDisplayLast().asObservable() : rx::never<rx::Unit>();
    viewModel.bind({ lastRowShown, retryTaps_.asObservable() }, API);
    auto* pages = viewModel.pages();
    showProgressWhileLoading(pages->isLoading(), *this).disposed(disposeBag);
    pages->replies()
        .subscribe([this](SCListPages::PageEvent const& event) {
            // Page 0 starts the list again (a filter, a reload, a retry): its rows show from the top.
            if (event.pageIndex == 0 && event.reply.success)
                tableView->setContentOffset(tableView->minimumContentOffset());
            received(event);
        })
        .disposed(disposeBag);
    pages->failures().subscribe([this](std::string const& message) { showFailure(message); }).disposed(disposeBag);
    cellBinding();
}

void SCListViewController::setupUI()
{
    tableView->estimatedRowHeight = 120;
    tableView->rowHeight = ui::TableView::automaticDimension;
    tableView->separatorStyle = ui::TableViewCellSeparatorStyle::None;
    navigationTitleLabel->setText(transactType ? std::string(description(*transactType)) : "");
}

void SCListViewController::cellBinding()
{
    // The row binding lives in the screen's own disposeBag, so it holds the screen weakly; a
    // strong capture would make a cycle.
    auto self = weakSelfAs<MyFolioDetailCellDelegate>();
    tableView->rx()
        .items<SCListTableCell>(viewModel.pages()->rows(), "SCListTableCell",
            [self](int row, SCListTableCellViewModel const& plan, SCListTableCell& cell) {
                cell.selectionStyle = ui::TableViewCellSelectionStyle::None;
                // The tags are set anew each time because a reused cell still carries the number
                // of its old row.
                cell.transactButton->tag = row;
                cell.topUpButton->tag = row;
                cell.delegate = self;
                cell.configCell(plan);
                cell.layoutIfNeeded();
            })
        .disposed(disposeBag);
}

void SCListViewController::received(SCListPages::PageEvent const& event)
{
    if (!event.reply.success)
        return; // failures() shows it
    auto const& page = event.reply.payload;
    if (page) {
        // A page that loads answers the failure before it: its band goes.
        removeNoConnectionView();
        updateCount();
    }
    // A first page without plans says there are none, as a reply without a list does.
    if (!page || (event.pageIndex == 0 && page->rows.empty()))
        addNoRecordsFoundView(*this);
}

// The error view stays until a page loads, a retry is tapped, a filter is applied or a plan is
// cancelled; the toast shows the same message.
void SCListViewController::showFailure(std::string const& message)
{
    addErrorView(*this, message, weakCall(&SCListViewController::retryActionTapped));
    showToastMessage(message);
}

void SCListViewController::updateCount()
{
    totalTransactionCountLabel->setHidden(false);
    totalTransactionCountLabel->setText(viewModel.totalSchemeCount());
    registrationLabel->setText(viewModel.schemeTitle());
}

void SCListViewController::removeNoConnectionView()
{
    removeErrorViews(*this);
}

void SCListViewController::filterTapped()
{
    auto filter = instantiate<SCListFilterViewController>(AppStoryboard::systematicCorner);
    if (!filter)
        return;
    // The sheet works on its own copy, or on an empty filter when none is set, so closing it
    // without Done leaves the list's filter as it was.
    filter->intializeViewModel(viewModel.scFilterModel.value_or(SCFilterModel {}));
    filter->onApplyFilter = weakCall(&SCListViewController::applyFilter);
    present(filter, true);
}

void SCListViewController::backButtonTapped()
{
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}

void SCListViewController::applyFilter(SCFilterModel const& filterModel)
{
    removeNoConnectionView();
    viewModel.applyFilter(filterModel);
}

void SCListViewController::retryActionTapped()
{
    removeNoConnectionView();
    // The tap carries no page number: the pager this subject was bound to at load settles which
    // page is asked for again.
    retryTaps_.onNext({});
}

std::optional<SCListTableCellViewModel> SCListViewController::row(int index)
{
    auto const* pages = viewModel.pages();
    // The rows may have changed since the button got its number, for instance when a filter
    // cleared them. Index 7 of 5 rows gives none, as does a negative index or a call before the
    // pages exist.
    if (!pages || index < 0 || static_cast<size_t>(index) >= pages->currentRows().size())
        return std::nullopt;
    return pages->currentRows()[static_cast<size_t>(index)];
}

void SCListViewController::transactButtonTapped(int index)
{
    if (auto plan = row(index))
        systematicCancellationView(*plan);
}

void SCListViewController::topUpButtonClicked(int index)
{
    if (auto plan = row(index))
        sipTopUpView(*plan);
}

void SCListViewController::systematicCancellationView(SCListTableCellViewModel const& row)
{
    auto* navigation = navigationController();
    auto cancellation = instantiate<SystematicCancellationDetailsVC>(AppStoryboard::systematicCorner);
    if (!cancellation || !navigation)
        return;
    auto const& plan = row.modelObj;
    // Must come before the push, since the screen builds its title from the type as it loads. A
    // record without a type or an id passes "".
    cancellation->updateTransactionData(plan ? plan->type.value_or("") : "", plan ? plan->identifier.value_or("") : "");
    cancellation->API = API;
    // The cancelled plan would still offer Cancel: the list asks for its page 0 again.
    cancellation->cancelled = [weak = weakSelfAs<SCListViewController>()] {
        if (auto self = weak.lock()) {
            self->removeNoConnectionView();
            self->viewModel.reload();
        }
    };
    navigation->pushViewController(cancellation, true);
}

void SCListViewController::sipTopUpView(SCListTableCellViewModel const& row)
{
    // A missing type also differs from "SIP" and stops here. The check is needed because
    // topUpAction can be set on a plan of another type.
    if (!row.modelObj || row.modelObj->type != "SIP")
        return;
    auto* navigation = navigationController();
    auto topUp = makeSIPTopUpScreen(row);
    // While no factory is registered there is no form, and the tap does nothing.
    if (!topUp || !navigation)
        return;
    navigation->pushViewController(topUp, true);
}

}
