/*
 * Runs a paged list of holdings for the screens derived from it, which supply the view model,
 * title, row height and cell. Loading the view lays out the header and binds the view model to two
 * triggers, the last row coming into view and Retry. Replies then update the totals, the count and
 * the no-records view, while failures put up an error view and a toast. Filter and Retry only
 * clear what is on the screen and signal the view model; the outcome comes back by the same path.
 */
#include "app/Modules/MyFolio/View/HoldingsViewController.h"

#include "app/CustomViews/AppFonts.h"
#include "app/CustomViews/ListEmptyStates.h"
#include "app/CustomViews/NavHeaderView.h"
#include "app/CustomViews/NavTitleLabel.h"
#include "app/CustomViews/PageHeadingLabel.h"
#include "app/Modules/InitiateTransaction/Common/View/SchemeFilterViewController.h"
#include "app/Modules/MyFolio/DataController/MyFolioDataController.h"
#include "app/Modules/MyFolio/ViewModel/HoldingsViewModel.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Reactive.h"
#include "platform/ui/TableView.h"

#include <algorithm>

namespace plenwick {

HoldingsViewController::HoldingsViewController()
    : API(std::make_shared<MyFolioDataController>())
{
}

HoldingsViewController::~HoldingsViewController() = default;

void HoldingsViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    setupUI();
    auto& viewModel = holdingsViewModel();
    rx::Observable<rx::Unit> lastRowShown = tableView ? tableView->rx().willDisplayLast().asObservable() : rx::never<rx::Unit>();
    // The source is handed over here, so a different `API` has to be in place before the view
    // loads.
    viewModel.bind({ lastRowShown, retryTaps_.asObservable() }, API);
    auto* pages = viewModel.pages();
    showProgressWhileLoading(pages->isLoading(), *this).disposed(disposeBag);
    pages->replies()
        .subscribe([this](HoldingsPages::PageEvent const& event) {
            auto const& payload = event.reply.payload;
            // A first page without holdings says there are none, as a reply without a list does.
            bool none = !payload || !payload->info.hasList || (event.pageIndex == 0 && payload->rows.empty());
            // A payload without a list still counts as a page: totals and count are shown together
            // with the no-records view. An empty list at page index 2 brings up no such view, but
            // the same list at index 0 does.
            received(event.reply.success, payload.has_value(), !none);
        })
        .disposed(disposeBag);
    pages->failures().subscribe([this](std::string const& message) { showFailure(message); }).disposed(disposeBag);
    bindRows();
}

void HoldingsViewController::setupUI()
{
    // Hidden before placeListUnderTotals runs at the end of this method, because that takes its
    // top edge from whether the totals are showing.
    constantDataView->setHidden(true);
    tableView->estimatedRowHeight = estimatedRowHeight();
    tableView->rowHeight = ui::TableView::automaticDimension;
    tableView->separatorStyle = ui::TableViewCellSeparatorStyle::None;
    for (auto* caption : { totalCostValueLabel.get(), totalMarketValueLabel.get() })
        if (caption)
            caption->setFont(AppFonts::regular(14));
    for (auto* total : { totalCostValueRupeesLabel.get(), totalMarketValueRupeesLabel.get() })
        if (total)
            total->setFont(AppFonts::medium(21));
    navigationTitleLabel->setText(title());
    placeListUnderTotals();
}

// Works from the frame of the totals, not from where the list was last put, so repeated calls do
// not add up. With a top of 100 and a count 20 high, the count sits at 104 and the list starts at
// 128; a list that ended at 600 keeps that end and becomes 472 high.
void HoldingsViewController::placeListUnderTotals()
{
    // Until a page brings totals (and after a first page fails), the count and the list take
    // their room under the header rather than leave it white.
    double top = constantDataView->isHidden() ? constantDataView->frame().minY() : constantDataView->frame().maxY();
    double listTop = top;
    for (auto const& subview : view()->subviews()) {
        if (subview->name != "totalTransactionsCaption" && subview.get() != totalTransactionsLabel.get())
            continue;
        auto frame = subview->frame();
        frame.origin.y = top + 4;
        subview->setFrame(frame);
        // The caption and the count share one top, and the taller of the two decides where the
        // list starts.
        listTop = std::max(listTop, frame.maxY() + 4);
    }
    auto frame = tableView->frame();
    double bottom = frame.maxY();
    tableView->setFrame({ frame.minX(), listTop, frame.width(), std::max(0.0, bottom - listTop) });
}

void HoldingsViewController::received(bool success, bool hasPage, bool hasRows)
{
    if (!success)
        return; // failures() shows it
    if (hasPage) {
        // A page that loads answers the failure before it (a later page asked again as the list
        // comes to its end): its band goes.
        removeNoConnectionView();
        updateCostAndMarketValue();
        totalTransactionsLabel->setText(holdingsViewModel().totalCountValue());
        totalTransactionsLabel->setHidden(false);
    }
    if (!hasRows)
        addNoRecordsFoundView(*this);
}

void HoldingsViewController::showFailure(std::string const& message)
{
    addErrorView(*this, message, weakCall(&HoldingsViewController::retryActionTapped));
    showToastMessage(message);
}

void HoldingsViewController::updateCostAndMarketValue()
{
    // The layout moves only when the totals first appear. They are not hidden again here, so after
    // a filter the former figures stay until the next page arrives.
    if (constantDataView->isHidden()) {
        constantDataView->setHidden(false);
        placeListUnderTotals();
    }
    totalMarketValueRupeesLabel->setText(holdingsViewModel().totalCurrentValue());
    totalCostValueRupeesLabel->setText(holdingsViewModel().totalPurchaseValue());
}

void HoldingsViewController::removeNoConnectionView()
{
    removeErrorViews(*this);
}

void HoldingsViewController::backTapped()
{
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}

void HoldingsViewController::filterButtonTapped()
{
    auto filter = instantiate<SchemeFilterViewController>(AppStoryboard::switchStory);
    if (!filter)
        return;
    filter->selectedType = holdingsViewModel().schemeType();
    filter->onApplyFilter = weakCall(&HoldingsViewController::didApplyFilter);
    present(filter, true);
}

void HoldingsViewController::didApplyFilter(std::string const& schemeType)
{
    // The screen is cleared before the type is applied, so that a result delivered at once would
    // not be wiped. The count belongs to the former type and stays hidden until received() gets a
    // page.
    removeNoConnectionView();
    totalTransactionsLabel->setHidden(true);
    holdingsViewModel().applySchemeType(schemeType);
}

void HoldingsViewController::retryActionTapped()
{
    // Comes before the signal because onNext runs its subscribers at once; the other way round, an
    // error view raised in response could be removed again.
    removeNoConnectionView();
    retryTaps_.onNext({});
}

}
