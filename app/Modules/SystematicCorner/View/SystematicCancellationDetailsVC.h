// SystematicCancellationDetailsVC.h - one plan's cancellation summary, and Confirm.
#pragma once

#include "app/Helper/ToastMessage.h"
#include "app/Modules/SystematicCorner/ViewModel/SystematicCancellationViewModel.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/TableView.h"
#include "platform/ui/ViewController.h"

#include <functional>
#include <memory>

namespace plenwick {

class NavTitleLabel;

/// Asks for the summary each time it comes into view and shows it in eleven rows (none before
/// it arrives). Confirm cancels the plan at once: success tells `cancelled` and pops back to
/// the list, a failure shows the message and stays. Cancel pops without a request.
class SystematicCancellationDetailsVC final : public ui::ViewController, public ui::TableViewDataSource, public ToastMessage {
public:
    SystematicCancellationDetailsVC();
    ~SystematicCancellationDetailsVC() override;

    ui::Outlet<NavTitleLabel> navTitleLabel { this, "navTitleLabel" };
    std::shared_ptr<ui::View> noticeView;
    ui::Outlet<ui::TableView> tableView { this, "tableView" };

    SystematicCancellationViewModel viewModel;
    /// The app's data controller unless the opener gives another.
    std::shared_ptr<SystematicCornerAPI> API;
    /// Told once the plan is cancelled, before the screen pops.
    std::function<void()> cancelled;

    /// Before the screen is pushed: the plan's type and id ("" when the record has none).
    void updateTransactionData(std::string const& transactionType, std::string const& transactonId);
    void confirmAction();
    void cancelAction();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    int numberOfRowsInSection(ui::TableView&, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAt(ui::TableView& tableView, ui::IndexPath indexPath) override;

private:
    void systematicCornersList();
    void cancelTransaction();

public:
    rx::DisposeBag disposeBag;
};

}
