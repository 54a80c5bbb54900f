/*
 * Shows one folio's details and opens the screens reached from it. On loading, it draws the labels
 * from the view model and starts three lookups; a successful reply draws all the labels again from
 * that same view model, and an unsuccessful one shows its message. The list buttons share one path
 * that either reports an empty list or fills and pushes a details screen. folioNumber must be set
 * before the view loads, since the heading and the lookups read it there.
 */
#include "app/Modules/Profile/View/FolioDetailsViewController.h"

#include "app/Helper/OverlaidRequest.h"
#include "app/Modules/Profile/DataController/ProfileDataController.h"
#include "app/Modules/Profile/View/DetailsViewController.h"
#include "app/Modules/Profile/View/FolioEditContactViewController.h"
#include "app/Modules/Profile/View/FolioUpdateKycViewController.h"
#include "app/Modules/Profile/View/OverlayRequest.h"
#include "app/Modules/Profile/ViewModel/FolioDetailViewModel.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/store/LocalizationTable.h"
#include "platform/ui/AlertAction.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutConstraint.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"

namespace plenwick {

FolioDetailsViewController::FolioDetailsViewController()
    : viewModel(std::make_shared<FolioDetailViewModel>())
{
}

FolioDetailsViewController::~FolioDetailsViewController() = default;

void FolioDetailsViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    // Connected before the lookups below, so the overlay can follow their activity from the start.
    overlayWhileBusy(viewModel->activity).disposed(disposeBag);
    // Until the replies come the labels read the view model's defaults ("NA", an empty KYC in red).
    updateView();
    // Set once here, as updateView does not touch this label.
    folioNumberLabel->setText(folioNumber);
    // The three lookups are started in turn without checking one another's outcome, so a failed
    // folio reply does not hold back KYC or FATCA.
    folioDetails();
    folioKycDetails();
    folioFatcaDetails();
}

// Shows or collapses the guardian block, keeping constraint, visibility, frame and scroll length
// in step. Changing only one of them would leave a gap or cut off the end of the page.
void FolioDetailsViewController::showGuardianBlock(bool shown)
{
    double height = shown ? guardianBlockHeight : 0;
    guardianHeightConstraint->setConstant(height);
    guardianDetailsView->setHidden(!shown);
    // No constraint solver here: the block's frame and the page's length follow the constraint.
    auto frame = guardianDetailsView->frame();
    frame.size.height = height;
    guardianDetailsView->setFrame(frame);
    // The page ends 24 points below the block. With the block at y 600, a hidden one gives a
    // content height of 624, and a shown one adds guardianBlockHeight to that. When the block's
    // parent is no scroll view, this step is skipped.
    if (auto* page = dynamic_cast<ui::ScrollView*>(guardianDetailsView->superview()))
        page->setContentSize({ page->bounds().width(), frame.origin.y + height + 24 });
}

// Redraws everything from the view model, whichever lookup has finished, so it can be called
// repeatedly and at any time after the outlets are connected.
void FolioDetailsViewController::updateView()
{
    holdingModeLabel->setText(viewModel->folioHoldingMode());
    taxStatusLabel->setText(viewModel->folioTaxStatus());
    emailLabel->setText(viewModel->emailId());
    mobileLabel->setText(viewModel->mobileNumber());
    kycStatusLabel->setText(viewModel->kycStatus());
    kycStatusLabel->setTextColor(viewModel->kycStatusColor());
    fatcaLabel->setText(viewModel->fatcaString());
    aadharStatusLabel->setText(viewModel->aadhaarStatus());
    // Without guardian details the labels keep their old text, which is not seen because the block
    // is hidden below.
    bool guardian = viewModel->isGuardianDetailAvailable();
    if (guardian) {
        guardianName->setText(viewModel->guardianName());
        guardianPan->setText(viewModel->guardianPan());
        guardianRelationship->setText(viewModel->guardianRelation());
        guardianDOB->setText(viewModel->guardianDOB());
        guardianKYCStatus->setText(viewModel->guardianKYC());
        guardianAadhaarStatus->setText(viewModel->guardianAadhaarStatus());
    }
    showGuardianBlock(guardian);
}

void FolioDetailsViewController::folioDetails()
{
    // A missing folio number is sent as an empty string, here and in the two lookups below.
    requestWithOverlay<StatusReply>(*this, disposeBag, viewModel->activity,
        viewModel->folioDetails(std::make_shared<ProfileDataController>(), folioNumber.value_or("")),
        [this](StatusReply const& reply) {
            if (reply.success)
                updateView();
            else
                showToastMessage(reply.message);
        });
}

void FolioDetailsViewController::folioKycDetails()
{
    refreshOn(viewModel->folioKycDetails(std::make_shared<ProfileDataController>(), folioNumber.value_or("")));
}

void FolioDetailsViewController::folioFatcaDetails()
{
    refreshOn(viewModel->folioFatcaDetails(std::make_shared<ProfileDataController>(), folioNumber.value_or("")));
}

// Shared by the KYC and FATCA lookups. A reply without success and an error on the stream both end
// in a toast and leave the labels as they are.
void FolioDetailsViewController::refreshOn(rx::Observable<StatusReply> const& lookup)
{
    // The handlers capture this, so the subscription goes into disposeBag, which ends it when the
    // bag is destroyed.
    lookup
        .subscribe(
            [this](StatusReply const& reply) {
                if (reply.success)
                    updateView();
                else
                    showToastMessage(reply.message);
            },
            [this](std::exception_ptr error) { showToastMessage(rx::localizedDescription(error)); })
        .disposed(disposeBag);
}

// Asks only for the KYC details again; the redraw comes with a successful reply.
void FolioDetailsViewController::kycUpdatedSuccessfully()
{
    folioKycDetails();
}

void FolioDetailsViewController::backTapped()
{
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}

void FolioDetailsViewController::fatcaInfoAction()
{
    // The two adjacent literals join into one string, which is what gets looked up, so changing a
    // word or the space between them changes the lookup.
    auto alert = std::make_shared<ui::AlertController>("",
        store::localizedString("FATCA compliance is applicable for folios created between 01-July-2014 and 31-Aug-2015. "
                               "FATCA compliance is not applicable for folios created out of this date range."),
        ui::AlertControllerStyle::Alert);
    alert->addAction(std::make_shared<ui::AlertAction>("OK", ui::AlertActionStyle::Default));
    present(alert, true);
}

void FolioDetailsViewController::editContactDetailsTapped()
{
    auto screen = instantiate<FolioEditContactViewController>(AppStoryboard::profile);
    auto* navigation = navigationController();
    if (!screen || !navigation)
        return;
    // The screen gets the same email and mobile strings that the labels show, set before it is
    // pushed.
    screen->emailId = viewModel->emailId();
    screen->mobileNumber = viewModel->mobileNumber();
    screen->folioNumber = folioNumber;
    navigation->pushViewController(screen, true);
}

void FolioDetailsViewController::updateKYC()
{
    // The KYC screen takes a plain string, so the optional number is checked here before it is
    // dereferenced below.
    if (!folioNumber)
        return;
    auto screen = instantiate<FolioUpdateKycViewController>(AppStoryboard::profile);
    auto* navigation = navigationController();
    if (!screen || !navigation)
        return;
    screen->folioNumber = *folioNumber;
    // Registers this screen as the KYC delegate; kycUpdatedSuccessfully is the method here that
    // loads the new status.
    screen->kycDelegate = selfAs<KYCUpdate>();
    navigation->pushViewController(screen, true);
}

// Common path of the list buttons: an empty list gives a toast and no screen; otherwise hand fills
// the new screen before it is pushed. Hand runs before this method returns, so callers may capture
// their local rows by reference. The template is defined in this source file, so its callers
// belong here too.
template<class Hand>
void FolioDetailsViewController::openList(bool isEmpty, char const* emptyMessage, Hand hand)
{
    if (isEmpty) {
        showToastMessage(store::localizedString(emptyMessage));
        return;
    }
    auto screen = instantiate<DetailsViewController>(AppStoryboard::profile);
    auto* navigation = navigationController();
    if (!screen || !navigation)
        return;
    hand(*screen);
    navigation->pushViewController(screen, true);
}

void FolioDetailsViewController::payoutBankDetails()
{
    auto rows = viewModel->payoutBankVMS();
    openList(rows.empty(), "No Data Found", [&](DetailsViewController& screen) {
        // Bank rows also need the folio number and the flag that decides whether their change
        // buttons are offered.
        screen.payoutBankVMS = rows;
        screen.folioNumber = folioNumber;
        screen.cobmEnabled = viewModel->cobmEnabled();
        screen.detailsType = DetailsType::bankList;
    });
}

void FolioDetailsViewController::nomineeDetails()
{
    auto rows = viewModel->nomineesVMs();
    openList(rows.empty(), "No Nominee Found", [&](DetailsViewController& screen) {
        screen.nominees = rows;
        // detailsType must match the list filled above it, here and in the methods below, as it
        // tells the shared screen which list it was given.
        screen.detailsType = DetailsType::nomineeList;
    });
}

void FolioDetailsViewController::rudAction()
{
    auto rows = viewModel->investmentsVMs();
    openList(rows.empty(), "No RUD Found", [&](DetailsViewController& screen) {
        screen.investments = rows;
        // Passed along with the schemes, unlike for nominees, mandates and joint holders, whose
        // screens get only their rows and type.
        screen.folioNumber = folioNumber;
        screen.detailsType = DetailsType::rudList;
    });
}

void FolioDetailsViewController::otmDetails()
{
    auto rows = viewModel->otmVMs();
    openList(rows.empty(), "No Data Found", [&](DetailsViewController& screen) {
        screen.otms = rows;
        screen.detailsType = DetailsType::otm;
    });
}

void FolioDetailsViewController::jointHolders()
{
    auto rows = viewModel->jointHolderVMs();
    openList(rows.empty(), "No Data Found", [&](DetailsViewController& screen) {
        screen.jointHolders = rows;
        screen.detailsType = DetailsType::jointHolder;
    });
}

}
