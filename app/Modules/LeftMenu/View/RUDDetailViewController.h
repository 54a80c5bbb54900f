// RUDDetailViewController.h - one folio's unclaimed redemptions and dividends for one scheme.
#pragma once

#include "app/CustomViews/NoRecordViewProtocol.h"
#include "app/Helper/ToastMessage.h"
#include "app/Modules/LeftMenu/Model/RUDDetailsModel.h"
#include "app/Shell/FloatingButtonRule.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Subjects.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <vector>

namespace ui {
class Button;
}

namespace plenwick {

class GridHeadingLabel;
class RUDDetailsViewModel;

class RUDTableViewCell final : public ui::TableViewCell {
public:
    using ui::TableViewCell::TableViewCell;
    ~RUDTableViewCell() override;

    ui::Outlet<ui::Label> folioNumberHeadingLabel { this, "folioNumberHeadingLabel" };
    ui::Outlet<GridHeadingLabel> folioNumberValueLabel { this, "folioNumberValueLabel" };
    ui::Outlet<ui::Label> amountHeadingLabel { this, "amountHeadingLabel" };
    ui::Outlet<GridHeadingLabel> amountValueLabel { this, "amountValueLabel" };
    ui::Outlet<ui::Label> dateHeadingLabel { this, "dateHeadingLabel" };
    ui::Outlet<GridHeadingLabel> dateValueLabel { this, "dateValueLabel" };
    ui::Outlet<ui::Label> rudNoheadinhLabel { this, "rudNoheadinhLabel" };
    ui::Outlet<GridHeadingLabel> rudValueLabel { this, "rudValueLabel" };
    ui::Outlet<ui::Label> typeHeadingLabel { this, "typeHeadingLabel" };
    ui::Outlet<GridHeadingLabel> typeLabel { this, "typeLabel" };
    ui::Outlet<ui::Label> remarkheadingLabel { this, "remarkheadingLabel" };
    ui::Outlet<GridHeadingLabel> reamarkLabel { this, "reamarkLabel" };

    void awakeFromNib() override;
    void configCell(RUDTableCellViewModel const& cellViewModel);
};

/// The opener sets the view model's folio number and scheme code before the push. One request
/// on load (and on Retry); the dividends tab shows first.
class RUDDetailViewController : public ui::ViewController, public ShowsFloatingButton, public NoRecordViewProtocol, public ToastMessage {
public:
    RUDDetailViewController();
    ~RUDDetailViewController() override;

    std::shared_ptr<RUDDetailsViewModel> viewModel;
    /// The app's data controller unless a test gives another.
    std::shared_ptr<RUDDetailsAPI> API;

    ui::Outlet<ui::TableView> tableView { this, "tableView" };
    ui::Outlet<ui::Button> dividendButton { this, "dividendButton" }; ///< tag 0
    ui::Outlet<ui::Button> redemptionButton { this, "redemptionButton" }; ///< tag 1
    ui::Outlet<ui::View> dividendSelectedView { this, "dividendSelectedView" };
    ui::Outlet<ui::View> redemptionSelectedView { this, "redemptionSelectedView" };
    rx::Variable<std::vector<RUDTableCellViewModel>> dataSource { {} };
    /// Both lists as they came; none before a good reply.
    std::optional<RUDDetailsListModel> dataSourceDictionary;

    void viewDidLoad() override;
    void dividendRedemptionButtonPressed(ui::Button& sender);
    void backButtonTapped();
    void retryActionTapped();

    rx::DisposeBag disposeBag;

private:
    void cellBinding();
    void getRUDDetails();
    void changeDataSource(int senderTag);
};

}
