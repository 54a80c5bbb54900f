/*
 * Shows a SIP request as a table of review rows and takes it on to be saved or approved. The view
 * model made by `initViewModel` holds the request that the rows read, and it has to be there
 * before the view loads, because the buttons are bound only then. Submit leads through the terms
 * pop-up to the approval request. A refused approval shows its message, and an accepted one pushes
 * the next page, chosen by the payment mode.
 */
#include "app/Modules/InitiateTransaction/SIP/View/SipReviewViewController.h"

#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/EnabledLook.h"
#include "app/CustomViews/LightContentLabel.h"
#include "app/CustomViews/TurquoiseBlueTextButton.h"
#include "app/Helper/OverlaidRequest.h"
#include "app/Modules/InitiateTransaction/Common/View/TransactionReviewScreen.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/DistributorViewModel.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/TargetSchemeCellViewModel.h"
#include "app/Modules/InitiateTransaction/CustomCell/PaymentInfoCellViewModel.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewDistributorTableViewCell.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewFolioTableViewCell.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewPaymentInfoTableViewCell.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewSIPTopUpTableViewCell.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewTargetTableViewCell.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewTransferOptionTableViewCell.h"
#include "app/Modules/InitiateTransaction/SIP/DataController/SIPDataController.h"
#include "app/Modules/InitiateTransaction/SIP/View/InstructionsViewController.h"
#include "app/Modules/InitiateTransaction/SIP/View/SIPTransactionDetailViewController.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SipReviewViewModel.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/rx/Error.h"
#include "platform/store/LocalizationTable.h"
#include "platform/ui/Nib.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Reactive.h"
#include "platform/ui/TableViewCell.h"

#include <array>

namespace plenwick {

namespace {

// The order here is the order of the rows: `cellForRowAt` indexes this array by row, and
// `registerCell` ties each class to its name by the same index, so both must follow a change. Row
// 4, for example, is the payment info. The top-up stands last, so leaving it out moves no other
// row.
constexpr std::array<char const*, 6> cellNames = { "ReviewDistributorTableViewCell", "ReviewFolioTableViewCell",
    "ReviewTargetTableViewCell", "ReviewTransferOptionTableViewCell", "ReviewPaymentInfoTableViewCell",
    "ReviewSIPTopUpTableViewCell" };

}

// Another `API` has to be put in before the view loads to serve the save as well: `dataBinding`
// hands over the one held then, while the approval reads the field when it starts.
SipReviewViewController::SipReviewViewController()
    : API(std::make_shared<SIPDataController>())
{
}

SipReviewViewController::~SipReviewViewController() = default;

void SipReviewViewController::initViewModel(std::optional<SipRequestModel> const& modelObj)
{
    viewModel = std::make_shared<SipReviewViewModel>(modelObj);
}

void SipReviewViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    // The cell classes are registered before the table is set up, so that it can dequeue them by
    // name once it asks for rows.
    registerCell();
    setUpReviewTable(*this, tableView);
    dataBinding();
}

void SipReviewViewController::registerCell()
{
    registerRow<ReviewDistributorTableViewCell>(cellNames[0]);
    registerRow<ReviewFolioTableViewCell>(cellNames[1]);
    registerRow<ReviewTargetTableViewCell>(cellNames[2]);
    registerRow<ReviewTransferOptionTableViewCell>(cellNames[3]);
    registerRow<ReviewPaymentInfoTableViewCell>(cellNames[4]);
    registerRow<ReviewSIPTopUpTableViewCell>(cellNames[5]);
}

void SipReviewViewController::dataBinding()
{
    if (!viewModel)
        return;
    // A layout without a Save button gets a stream that never fires, so the remaining bindings are
    // still made.
    viewModel->bind(saveButton ? saveButton->rx().tap().asObservable() : rx::Observable<rx::Unit>::never(), API);
    bindReviewSave(*this, *viewModel->saveObserverable, *viewModel->inProgress, disposeBag);
    overlayWhileBusy(viewModel->activity).disposed(disposeBag);
    // Both buttons follow both streams, so while the approval is tracked in `activity` neither
    // Save nor Submit takes another tap.
    disableWhileBusy({ saveButton, submitButton }, { *viewModel->inProgress, viewModel->activity.asObservable() }).disposed(disposeBag);
}

int SipReviewViewController::numberOfRowsInSection(ui::TableView&, int)
{
    return viewModel ? viewModel->numberOfCell() : 0;
}

std::shared_ptr<ui::TableViewCell> SipReviewViewController::cellForRowAt(ui::TableView& table, ui::IndexPath indexPath)
{
    // A row outside the array, such as -1 or 6, gets a plain cell instead of reading past the
    // names.
    if (!viewModel || indexPath.row < 0 || indexPath.row >= static_cast<int>(cellNames.size()))
        return std::make_shared<ui::TableViewCell>();
    auto const& request = viewModel->sipRequestModel;
    auto cell = table.dequeueReusableCell(cellNames[static_cast<size_t>(indexPath.row)], indexPath);
    // The dequeued cell's own type picks the branch, not the row number, so a reordered table
    // still fills each cell with the right part. A part the request lacks leaves its cell
    // unconfigured.
    if (auto* distributor = dynamic_cast<ReviewDistributorTableViewCell*>(cell.get())) {
        if (request.distributorModel)
            distributor->configureCellFor(DistributorViewModel { *request.distributorModel });
    } else if (auto* folio = dynamic_cast<ReviewFolioTableViewCell*>(cell.get())) {
        folio->configureCell(request.folioId);
    } else if (auto* target = dynamic_cast<ReviewTargetTableViewCell*>(cell.get())) {
        if (request.schemeModel)
            target->configureCell(TargetSchemeCellViewModel { *request.schemeModel });
        target->targetSchemeText->setText(store::localizedString("Scheme"));
    } else if (auto* instalments = dynamic_cast<ReviewTransferOptionTableViewCell*>(cell.get())) {
        if (request.transferOptionModel)
            instalments->configureCellFor(SipTransferOptionCellViewModel { *request.transferOptionModel });
    } else if (auto* payment = dynamic_cast<ReviewPaymentInfoTableViewCell*>(cell.get())) {
        if (request.paymentInfoModel)
            payment->configureCellFor(PaymentInfoCellViewModel { *request.paymentInfoModel });
    } else if (auto* topUp = dynamic_cast<ReviewSIPTopUpTableViewCell*>(cell.get())) {
        // The top-up sits inside the instalment model, so both have to be present before it can be
        // read.
        if (request.transferOptionModel && request.transferOptionModel->sipTopUpModel)
            topUp->configureCell(SIPTopUpReviewViewModel { *request.transferOptionModel->sipTopUpModel });
    }
    return cell ? cell : std::make_shared<ui::TableViewCell>();
}

void SipReviewViewController::submitTapped()
{
    // Nothing is sent at this point; the approval waits for the pop-up's Agree.
    presentTermsPopUp(*this, weakCall(&TransactionReviewHost::agreeButtonClicked), /*isSIPTransaction=*/true);
}

void SipReviewViewController::initiatTransaction()
{
    if (!viewModel)
        return;
    trackRequest(viewModel->initiateTransaction(API), viewModel->activity)
        .subscribe(
            [this](SipApproveReply const& reply) {
                // A reply that arrives may still be a refusal, which goes to the approval failure
                // display, while a request that fails outright ends in the error handler's toast.
                if (!reply.success) {
                    showApprovalFailure(*this, reply.message);
                    return;
                }
                // An accepted reply without a payload still counts as a success and goes on
                // without a number.
                successView(reply.payload ? reply.payload->srnNo : std::nullopt);
            },
            [this](std::exception_ptr const& error) {
                showToastMessage(rx::localizedDescription(error));
            })
        .disposed(disposeBag);
}

// Ends an approved SIP. Without a navigation controller, or when the storyboard yields no page,
// nothing is pushed.
void SipReviewViewController::successView(std::optional<std::string> const& srnNo)
{
    auto* navigation = navigationController();
    if (!viewModel || !navigation)
        return;
    if (viewModel->paymentMode() == PaymentModeEnum::emendate) {
        auto instructions = instantiate<InstructionsViewController>(AppStoryboard::sipStory);
        if (!instructions)
            return;
        // The page's data is set before the push, so that it is in place when its view loads.
        instructions->srnNo = srnNo;
        instructions->paymentInfo = viewModel->sipRequestModel.paymentInfoModel;
        navigation->pushViewController(instructions, true);
        return;
    }
    // Any mode other than the e-mandate ends on the transaction detail, which gets the whole
    // request rather than the number.
    auto detail = instantiate<SIPTransactionDetailViewController>(AppStoryboard::sipStory);
    if (!detail)
        return;
    detail->setSIPRequestModel(viewModel->sipRequestModel);
    navigation->pushViewController(detail, true);
}

}
