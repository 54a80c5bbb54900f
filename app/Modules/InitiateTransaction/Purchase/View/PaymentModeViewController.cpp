/*
 * Draws the payment-mode chooser as a card-shaped table and turns a tapped row into a pushed
 * payment screen. The rows are copied from the view model into paymentDataSource, and the row
 * count, the cells and the taps all read that copy, so they agree on what an index means. Loading
 * the view fills the copy, then asks for the folio's mandates; a good reply rebuilds the copy and
 * redraws the table.
 */
#include "app/Modules/InitiateTransaction/Purchase/View/PaymentModeViewController.h"

#include "app/CustomViews/DarkContentLabel.h"
#include "app/Modules/InitiateTransaction/Purchase/DataController/PurchaseDataController.h"
#include "app/Modules/InitiateTransaction/Purchase/View/PaymentModeTableViewCell.h"
#include "app/Modules/InitiateTransaction/Purchase/View/PaymentScreenFor.h"
#include "app/Shell/CancelAction.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"

namespace plenwick {

PaymentModeTableViewCell::~PaymentModeTableViewCell() = default;

PaymentModeViewController::PaymentModeViewController()
    : API(std::make_shared<PurchaseDataController>())
{
}

PaymentModeViewController::~PaymentModeViewController() = default;

void PaymentModeViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    if (viewModel) {
        // Taken before the mandate lookup, so the table has rows while that request is still under
        // way.
        paymentDataSource = viewModel->paymentDataSource();
        amountLabel->setText(viewModel->amount());
    }
    auto self = selfAs<PaymentModeViewController>();
    tableView->dataSource = self;
    tableView->delegate = self;
    tableView->setTableFooterView(std::make_shared<ui::View>());
    tableView->reloadData();
    bankListForOTM();
}

void PaymentModeViewController::bankListForOTM()
{
    if (!viewModel)
        return;
    viewModel->bankList(API)
        .subscribe([this](OTMMandatePresenceReply const& reply) {
            // A failed or empty reply keeps the rows already on screen and shows no error.
            if (!reply.success || !reply.payload || !viewModel)
                return;
            // The flag is set before the list is taken again, so the new list can reflect it. The
            // reload comes last, because the drawn rows must match the indexes that
            // openPaymentView looks up.
            viewModel->isShowOTMOption = *reply.payload;
            paymentDataSource = viewModel->paymentDataSource();
            tableView->reloadData();
        })
        .disposed(disposeBag);
}

void PaymentModeViewController::backAction()
{
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}

void PaymentModeViewController::cancelAction()
{
    askToLeaveFlow(shared_from_this());
}

void PaymentModeViewController::cancel()
{
    leaveFlow(*this);
}

void PaymentModeViewController::openPaymentView(int row)
{
    // With three modes only rows 0 to 2 pass. The check also keeps a negative row from turning
    // into a huge index in the cast below.
    if (row < 0 || row >= static_cast<int>(paymentDataSource.size()) || !viewModel)
        return;
    auto screen = paymentScreenFor(paymentDataSource[static_cast<size_t>(row)].paymentType, viewModel->requestModel);
    // A mode without a screen, such as the heading, makes the tap do nothing.
    if (!screen)
        return;
    if (auto* navigation = navigationController())
        navigation->pushViewController(screen, false);
}

int PaymentModeViewController::numberOfRowsInSection(ui::TableView&, int)
{
    return static_cast<int>(paymentDataSource.size());
}

std::shared_ptr<ui::TableViewCell> PaymentModeViewController::cellForRowAt(ui::TableView& table, ui::IndexPath indexPath)
{
    auto cell = std::dynamic_pointer_cast<PaymentModeTableViewCell>(table.dequeueReusableCell("PaymentModeTableViewCell"));
    // The table still gets a cell when the dequeue yields none, or one of another class.
    if (!cell)
        return std::make_shared<ui::TableViewCell>();
    int row = indexPath.row;
    int count = static_cast<int>(paymentDataSource.size());
    cell->arrowImageView->setHidden(row == 0);
    // The first row is tested before the last. With four rows, row 0 gets the top image, rows 1
    // and 2 the middle one and row 3 the bottom one; a single row gets the top.
    char const* image = row == 0 ? "ic_cardTopShadow" : row + 1 == count ? "ic_cardBottomShadow" : "ic_cardMiddleShadow";
    cell->bgImageView->setImage(ui::Image::named(image));
    if (cell->titleLabel && row >= 0 && row < count)
        cell->titleLabel->setText(paymentDataSource[static_cast<size_t>(row)].paymentTitle);
    return cell;
}

void PaymentModeViewController::didSelectRowAt(ui::TableView&, ui::IndexPath indexPath)
{
    openPaymentView(indexPath.row);
}

}
