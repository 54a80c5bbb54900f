/*
 * Fetches one folio's payouts once and lets two tabs switch between the two lists of that reply
 * without asking again. The reply is kept in dataSourceDictionary, changeDataSource turns one of
 * its lists into rows, and the table follows the observable those rows are put in. Failures,
 * whether reported in the reply or by the stream, end in the same error view with a retry.
 */
#include "app/Modules/LeftMenu/View/RUDDetailViewController.h"

#include "app/CustomViews/AppFonts.h"
#include "app/CustomViews/GridHeadingLabel.h"
#include "app/CustomViews/ListEmptyStates.h"
#include "app/Helper/OverlaidRequest.h"
#include "app/Modules/LeftMenu/ViewModel/RUDDetailsViewModel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Reactive.h"
#include "platform/ui/TableView.h"

namespace plenwick {

RUDTableViewCell::~RUDTableViewCell() = default;

void RUDTableViewCell::awakeFromNib()
{
    ui::TableViewCell::awakeFromNib();
    // Outlets that are not connected are skipped, so a cell layout may leave some of these labels
    // out.
    for (auto* heading : { folioNumberHeadingLabel.get(), amountHeadingLabel.get() }) {
        if (!heading)
            continue;
        heading->setTextColor(ui::Color::rgb255(36, 133, 189));
        heading->setFont(AppFonts::regular(14));
    }
    for (auto* caption : { dateHeadingLabel.get(), rudNoheadinhLabel.get(), typeHeadingLabel.get(), remarkheadingLabel.get() }) {
        if (!caption)
            continue;
        caption->setTextColor(ui::Color::white(115.0 / 255, 1));
        caption->setFont(AppFonts::regular(12));
    }
}

// Each value label is written on each call, with empty text for an absent field, because a reused
// cell would otherwise keep the previous payout's text.
void RUDTableViewCell::configCell(RUDTableCellViewModel const& cellViewModel)
{
    // Stands in when there is no model. It is declared outside the conditional because record only
    // refers to it.
    RUDDetailsModel const none;
    auto const& record = cellViewModel.modelObj ? *cellViewModel.modelObj : none;
    auto set = [](ui::Label* label, std::optional<std::string> const& text) {
        if (label)
            label->setText(text.value_or(""));
    };
    set(folioNumberValueLabel, record.folioNumber);
    set(amountValueLabel, cellViewModel.amount());
    set(dateValueLabel, record.rudDate);
    set(rudValueLabel, record.rudNumber);
    set(typeLabel, record.warrantType);
    set(reamarkLabel, record.remarks);
}

RUDDetailViewController::RUDDetailViewController()
    : viewModel(std::make_shared<RUDDetailsViewModel>())
    , API(std::make_shared<RUDDataController>())
{
}

RUDDetailViewController::~RUDDetailViewController() = default;

void RUDDetailViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    overlayWhileBusy(viewModel->activity).disposed(disposeBag);
    dividendButton->addTarget(ui::ControlEvent::TouchUpInside, [this] { dividendRedemptionButtonPressed(*dividendButton); });
    redemptionButton->addTarget(ui::ControlEvent::TouchUpInside, [this] { dividendRedemptionButtonPressed(*redemptionButton); });
    // The table is bound before the request goes out, so rows are shown as soon as the reply sets
    // them.
    cellBinding();
    getRUDDetails();
}

void RUDDetailViewController::cellBinding()
{
    tableView->estimatedRowHeight = 120;
    tableView->rowHeight = ui::TableView::automaticDimension;
    tableView->rx()
        .items<RUDTableViewCell>(dataSource.asObservable(), "RUDTableViewCell",
            [](int, RUDTableCellViewModel const& row, RUDTableViewCell& cell) {
                cell.selectionStyle = ui::TableViewCellSelectionStyle::None;
                cell.configCell(row);
                cell.layoutIfNeeded();
            })
        .disposed(disposeBag);
}

// Three outcomes: an unsuccessful reply goes to fail, one with a payload fills the table, and a
// successful one without a payload shows the no-records view.
void RUDDetailViewController::getRUDDetails()
{
    auto fail = [this](std::string const& message) {
        addErrorView(*this, message, weakCall(&RUDDetailViewController::retryActionTapped));
        showToastMessage(message);
    };
    subscribeOverlaid<RUDDetailsReply>(
        viewModel->unclaimedFoliosAPI(API), viewModel->activity,
        [this, fail](RUDDetailsReply const& reply) {
            if (!reply.success)
                fail(reply.message);
            else if (reply.payload) {
                // Stored first, because changeDataSource reads its rows from here.
                dataSourceDictionary = reply.payload;
                changeDataSource(0);
            } else
                addNoRecordsFoundView(*this);
        },
        fail)
        .disposed(disposeBag);
}

void RUDDetailViewController::dividendRedemptionButtonPressed(ui::Button& sender)
{
    // Both tabs are deselected before the sender is selected, so one at most stays lit. The marker
    // views then follow the buttons' state, and the sender's tag picks the list.
    for (auto* tab : { dividendButton.get(), redemptionButton.get() })
        if (tab)
            tab->setSelected(false);
    sender.setSelected(true);
    dividendSelectedView->setAlpha(dividendButton && dividendButton->isSelected() ? 1 : 0);
    redemptionSelectedView->setAlpha(redemptionButton && redemptionButton->isSelected() ? 1 : 0);
    changeDataSource(sender.tag);
}

void RUDDetailViewController::changeDataSource(int senderTag)
{
    // The old notice and rows go first, so nothing of the previous tab remains on any of the paths
    // below. A tab pressed before the reply finds no dictionary and shows the no-records view; the
    // reply's own call then removes it here.
    removeNoRecordView();
    dataSource.setValue({});
    if (senderTag != 0 && senderTag != 1)
        return;
    std::optional<std::vector<RUDDetailsModel>> list;
    if (dataSourceDictionary)
        list = senderTag == 0 ? dataSourceDictionary->unclaimedDividendsArray : dataSourceDictionary->unclaimedRedemptionsArray;
    // A tab without payouts says so, whether its list came empty or did not come.
    if (!list || list->empty()) {
        addNoRecordsFoundView(*this);
        return;
    }
    std::vector<RUDTableCellViewModel> rows;
    for (auto const& payout : *list)
        rows.push_back({ payout });
    // Set in one go once the rows are complete, so the table updates once rather than for each
    // payout.
    dataSource.setValue(std::move(rows));
}

void RUDDetailViewController::retryActionTapped()
{
    // The old error view has to go before asking again, as another failure adds a new one.
    removeErrorViews(*this);
    getRUDDetails();
}

void RUDDetailViewController::backButtonTapped()
{
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}

}
