// TransactionStatusViewController.h - the dashboard's second page: recent transactions by
// status; a tile opens the history filtered to its status and the last 15 days.
#pragma once

#include "app/Helper/Enums/TransactionStatus.h"
#include "app/Helper/ToastMessage.h"
#include "app/Modules/Dashboard/ViewModel/TransactionStatusViewModel.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/ViewController.h"

namespace plenwick {

class TransactionStatusViewController final : public ui::ViewController, public ToastMessage {
public:
    TransactionStatusViewController();
    ~TransactionStatusViewController() override;

    ui::Outlet<ui::Label> processedCountLabel { this, "processedCountLabel" };
    ui::Outlet<ui::Label> pendingCountLabel { this, "pendingCountLabel" };
    ui::Outlet<ui::Label> reversedCountLabel { this, "reversedCountLabel" };
    ui::Outlet<ui::Label> rejectedCountLabel { this, "rejectedCountLabel" };
    ui::Outlet<ui::View> reversedView { this, "reversedView" };
    ui::Outlet<ui::View> rejectedView { this, "rejectedView" };
    ui::Outlet<ui::View> pendingView { this, "pendingView" };
    ui::Outlet<ui::View> processedView { this, "processedView" };
    TransactionStatusViewModel viewModel;
    /// The app's data controller unless a test gives another.
    std::shared_ptr<DashboardAPI> API;

    /// Adds the taps, then reads the counts.
    void viewDidLoad() override;
    /// Reads the counts again.
    void viewWillAppear(bool animated) override;
    void retryActionTapped();

    void addGestureToLabel();
    /// Filters the history (tab 2) to the status and the last 15 days, and selects that tab.
    void transactionView(TransactionStatus transactionStatus);
    /// The history of processed transactions, any date.
    void viewAllTransactionsTapped();
    void setupView();

private:
    void snapshotData();
    void openHistory(TransactionStatus status, std::string const& fromDate, std::string const& toDate);
    void showFailure(std::string const& message);

public:
    rx::DisposeBag disposeBag;
};

}
