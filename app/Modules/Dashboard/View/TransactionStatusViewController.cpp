/*
 * Shows how many transactions are in each status and leads from there into the history tab. The
 * counts are read on load and on each appearance; setupView writes them from viewModel.snapshotVM,
 * and a failure shows an error band and a toast, with Retry reading again. Tapped tiles and the
 * view-all action meet in openHistory, which climbs from this page to the tab bar, sets the filter
 * on the history screen and then switches tabs.
 */
#include "app/Modules/Dashboard/View/TransactionStatusViewController.h"

#include "app/CustomViews/ListEmptyStates.h"
#include "app/Modules/Dashboard/DataController/DashboardDataController.h"
#include "app/Modules/NavigationController/View/TabbarNavigationViewController.h"
#include "app/Modules/Transactions/View/TransactionsViewController.h"
#include "platform/rx/Error.h"
#include "platform/ui/Label.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/TapGestureRecognizer.h"

namespace plenwick {

TransactionStatusViewController::TransactionStatusViewController()
    : API(std::make_shared<DashboardDataController>())
{
}

TransactionStatusViewController::~TransactionStatusViewController() = default;

void TransactionStatusViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    addGestureToLabel();
    snapshotData();
}

void TransactionStatusViewController::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    snapshotData();
}

void TransactionStatusViewController::addGestureToLabel()
{
    // Each recognizer keeps its own copy of the status, so one handler serves all four tiles. A
    // tile whose outlet is not connected is skipped.
    auto add = [this](ui::View* tile, TransactionStatus status) {
        if (tile)
            tile->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([this, status](ui::TapGestureRecognizer&) { transactionView(status); }));
    };
    add(reversedView, TransactionStatus::reversed);
    add(pendingView, TransactionStatus::pendingAproval);
    add(processedView, TransactionStatus::processed);
    add(rejectedView, TransactionStatus::rejected);
}

void TransactionStatusViewController::snapshotData()
{
    viewModel.transactionSnapshot(API)
        .subscribe(
            [this](TransactionSnapshotReply const& reply) {
                if (reply.success) {
                    // What the read brings is seen: the error of an earlier one goes.
                    removeErrorViews(*this);
                    setupView();
                } else
                    showFailure(reply.message);
            },
            [this](std::exception_ptr error) { showFailure(rx::localizedDescription(error)); })
        .disposed(disposeBag);
}

void TransactionStatusViewController::setupView()
{
    auto const* counts = viewModel.snapshotVM ? &viewModel.snapshotVM->transactionSnapshotModel : nullptr;
    // The member pointer picks the count, so the four labels share one rule: with no snapshot the
    // text is cleared, while a snapshot that lacks a count shows "0".
    auto show = [counts](ui::Label* label, std::optional<int> TransactionSnapshotModel::*count) {
        if (label)
            label->setText(counts ? std::optional(std::to_string((counts->*count).value_or(0))) : std::nullopt);
    };
    show(processedCountLabel, &TransactionSnapshotModel::processedCount);
    show(pendingCountLabel, &TransactionSnapshotModel::pendingCount);
    show(reversedCountLabel, &TransactionSnapshotModel::reversedCount);
    show(rejectedCountLabel, &TransactionSnapshotModel::rejectedCount);
}

void TransactionStatusViewController::showFailure(std::string const& message)
{
    // The retry is a weak call, so the band's button does not keep this page alive.
    addErrorView(*this, message, weakCall(&TransactionStatusViewController::retryActionTapped));
    showToastMessage(message);
}

void TransactionStatusViewController::retryActionTapped()
{
    removeErrorViews(*this);
    snapshotData();
}

void TransactionStatusViewController::transactionView(TransactionStatus transactionStatus)
{
    // The range is worked out at the tap, not when the tile is set up, so it stays right on a page
    // left open past midnight.
    auto [fromDate, toDate] = lastFifteenDays();
    openHistory(transactionStatus, fromDate, toDate);
}

void TransactionStatusViewController::viewAllTransactionsTapped()
{
    // Empty strings stand for no date limit.
    openHistory(TransactionStatus::processed, "", "");
}

// Each step up or down the hierarchy may fail and then yields null. Without a tab bar above,
// nothing happens; with a third tab that holds some other screen, the filter is skipped but the
// tab is still selected.
void TransactionStatusViewController::openHistory(TransactionStatus status, std::string const& fromDate, std::string const& toDate)
{
    // This page sits in the pager, in the dashboard's stack, in the tab bar.
    auto* navigation = navigationController();
    auto* tabs = navigation ? dynamic_cast<ui::TabBarController*>(navigation->parent()) : nullptr;
    if (!tabs)
        return;
    auto const& tabStacks = tabs->viewControllers();
    auto* history = tabStacks.size() > 2 ? dynamic_cast<TabbarNavigationViewController*>(tabStacks[2].get()) : nullptr;
    // The filter goes to the root of the history stack, which need not be the screen on top of it.
    auto* screen = history && !history->viewControllers().empty()
        ? dynamic_cast<TransactionsViewController*>(history->viewControllers().front().get())
        : nullptr;
    // Filtered before the tab is selected, so the history comes into view with the new status and
    // dates already set.
    if (screen)
        screen->updateTransactionStatus(status, fromDate, toDate);
    if (tabStacks.size() > 2)
        tabs->setSelectedIndex(2);
}

}
