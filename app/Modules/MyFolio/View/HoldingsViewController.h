// HoldingsViewController.h - what both holdings screens do alike: a header with the totals
// and the count over pages of holdings, the scheme-type filter, and failures shown with Retry.
#pragma once

#include "app/CustomViews/NoRecordViewProtocol.h"
#include "app/Helper/ToastMessage.h"
#include "app/Shell/FloatingButtonRule.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Subjects.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <string>

namespace plenwick {

class HoldingsViewModel;
class MyFolioAPI;
class NavHeaderView;
class NavTitleLabel;
class PageHeadingLabel;

class HoldingsViewController : public ui::ViewController, public ShowsFloatingButton,
                               public NoRecordViewProtocol,
                               public ToastMessage {
public:
    HoldingsViewController();
    ~HoldingsViewController() override;

    ui::Outlet<ui::TableView> tableView { this, "tableView" };
    ui::Outlet<ui::Label> totalCostValueLabel { this, "totalCostValueLabel" };
    ui::Outlet<ui::Label> totalCostValueRupeesLabel { this, "totalCostValueRupeesLabel" };
    ui::Outlet<ui::Label> totalMarketValueLabel { this, "totalMarketValueLabel" };
    ui::Outlet<ui::Label> totalMarketValueRupeesLabel { this, "totalMarketValueRupeesLabel" };
    ui::Outlet<NavTitleLabel> navigationTitleLabel { this, "navigationTitleLabel" };
    ui::Outlet<NavHeaderView> constantDataView { this, "constantDataView" };
    ui::Outlet<PageHeadingLabel> totalTransactionsLabel { this, "totalTransactionsLabel" };

    /// Where the pages come from; the app's data controller unless a test gives another.
    std::shared_ptr<MyFolioAPI> API;

    /// Binds the rows and asks for page 0 of "ALL".
    void viewDidLoad() override;

    virtual void setupUI();
    void backTapped();
    /// Presents the scheme-type filter with the type in force marked.
    void filterButtonTapped();
    /// Clears the rows, hides the count and any error view, and asks for page 0 of the type.
    void didApplyFilter(std::string const& schemeType);
    /// Asks again for the page that failed.
    void retryActionTapped();

protected:
    virtual HoldingsViewModel& holdingsViewModel() = 0;
    virtual std::string title() const = 0;
    virtual double estimatedRowHeight() const = 0;
    /// Binds the rows to the table with the screen's own cell.
    virtual void bindRows() = 0;

private:
    void received(bool success, bool hasPage, bool hasRows);
    void showFailure(std::string const& message);
    void updateCostAndMarketValue();
    void placeListUnderTotals();
    void removeNoConnectionView();

    rx::PublishSubject<rx::Unit> retryTaps_;

public:
    rx::DisposeBag disposeBag;
};

}
