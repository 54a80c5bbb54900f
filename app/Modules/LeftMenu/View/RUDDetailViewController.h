// RUDDetailViewController.h - one folio's unclaimed redemptions and dividends for one scheme.
#pragma once

#include "app/CustomViews/NoRecordViewProtocol.h"
#include "app/Helper/ToastMessage.h"
#include "app/Modules/LeftMenu/Model/RUDDetailsModel.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Subjects.h"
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

    ui::Label* folioNumberHeadingLabel = nullptr;
    GridHeadingLabel* folioNumberValueLabel = nullptr;
    ui::Label* amountHeadingLabel = nullptr;
    GridHeadingLabel* amountValueLabel = nullptr;
    ui::Label* dateHeadingLabel = nullptr;
    GridHeadingLabel* dateValueLabel = nullptr;
    ui::Label* rudNoheadinhLabel = nullptr;
    GridHeadingLabel* rudValueLabel = nullptr;
    ui::Label* typeHeadingLabel = nullptr;
    GridHeadingLabel* typeLabel = nullptr;
    ui::Label* remarkheadingLabel = nullptr;
    GridHeadingLabel* reamarkLabel = nullptr;

    void awakeFromNib() override;
    void configCell(RUDTableCellViewModel const& cellViewModel);
};

/// The opener sets the view model's folio number and scheme code before the push. One request
/// on load (and on Retry); the dividends tab shows first.
class RUDDetailViewController : public ui::ViewController, public NoRecordViewProtocol, public ToastMessage {
public:
    RUDDetailViewController();
    ~RUDDetailViewController() override;

    std::shared_ptr<RUDDetailsViewModel> viewModel;
    /// The app's data controller unless a test gives another.
    std::shared_ptr<RUDDetailsAPI> API;

    ui::TableView* tableView = nullptr;
    ui::Button* dividendButton = nullptr; ///< tag 0
    ui::Button* redemptionButton = nullptr; ///< tag 1
    ui::View* dividendSelectedView = nullptr;
    ui::View* redemptionSelectedView = nullptr;
    rx::Variable<std::vector<RUDTableCellViewModel>> dataSource { {} };
    /// Both lists as they came; none before a good reply.
    std::optional<RUDDetailsListModel> dataSourceDictionary;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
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
