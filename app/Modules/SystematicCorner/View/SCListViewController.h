// SCListViewController.h - the registered plans of one type, by status, twenty at a time.
#pragma once

#include "app/CustomViews/NoRecordViewProtocol.h"
#include "app/Helper/Enums/TransactType.h"
#include "app/Helper/ToastMessage.h"
#include "app/Modules/MyFolio/View/MyFolioDetailCellDelegate.h"
#include "app/Modules/SystematicCorner/Model/SCFilterModel.h"
#include "app/Modules/SystematicCorner/ViewModel/SCListViewModel.h"
#include "app/Shell/FloatingButtonRule.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Subjects.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <optional>

namespace plenwick {

class NavTitleLabel;
class PageHeadingLabel;

/// A heading with the status and the server's count over the plans; a row's Cancel opens the
/// plan's cancellation (after which the list asks for page 0 again), a SIP row's top-up opens
/// the SIP top-up form, the filter button the status sheet. Failures show an error view with
/// Retry and a toast; a reply without a list shows "No Records Found". Every page 0 shows from
/// the top of the list.
class SCListViewController : public ui::ViewController, public ShowsFloatingButton,
                             public MyFolioDetailCellDelegate,
                             public NoRecordViewProtocol,
                             public ToastMessage {
public:
    SCListViewController();
    ~SCListViewController() override;

    ui::Outlet<PageHeadingLabel> registrationLabel { this, "registrationLabel" };
    ui::Outlet<ui::TableView> tableView { this, "tableView" };
    ui::Outlet<NavTitleLabel> navigationTitleLabel { this, "navigationTitleLabel" };
    ui::Outlet<ui::Label> totalTransactionCountLabel { this, "totalTransactionCountLabel" };

    /// Set by the plan-type list before the view loads.
    std::optional<TransactType> transactType;
    /// Where the plans come from; the app's data controller unless a test gives another. The
    /// cancellation screen opened from here uses it too.
    std::shared_ptr<SystematicCornerAPI> API;
    SCListViewModel viewModel;

    /// Binds the rows and asks for page 0 of the "ACTIVE" plans.
    void viewDidLoad() override;
    void setupUI();
    void updateCount();
    void removeNoConnectionView();

    /// Presents the status sheet over the list with the filter in force.
    virtual void filterTapped();
    virtual void backButtonTapped();
    /// Takes the filter, clears the rows and any error view, and asks for its page 0.
    void applyFilter(SCFilterModel const& filterModel);
    /// Asks again for the page that failed.
    void retryActionTapped();
    /// The row's Cancel: the plan's cancellation screen.
    void transactButtonTapped(int index) override;
    /// The row's top-up: the SIP top-up form for a "SIP" plan; nothing for any other.
    void topUpButtonClicked(int index) override;

private:
    void cellBinding();
    void received(SCListPages::PageEvent const& event);
    void showFailure(std::string const& message);
    void systematicCancellationView(SCListTableCellViewModel const& row);
    void sipTopUpView(SCListTableCellViewModel const& row);
    /// The row at `index`, or none.
    std::optional<SCListTableCellViewModel> row(int index);

    rx::PublishSubject<rx::Unit> retryTaps_;

public:
    rx::DisposeBag disposeBag;
};

}
