// The review and the two end screens of the "SIP" storyboard.
#include "app/Storyboards/Storyboards.h"

#include "app/Storyboards/FormSceneParts.h"
#include "app/Storyboards/SceneParts.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/CustomViews/LightContentLabel.h"
#include "app/CustomViews/NavHeaderView.h"
#include "app/CustomViews/NavTitleLabel.h"
#include "app/CustomViews/TurquoiseBlueTextButton.h"
#include "app/Modules/InitiateTransaction/SIP/View/InstructionsViewController.h"
#include "app/Modules/InitiateTransaction/SIP/View/SIPTransactionDetailViewController.h"
#include "app/Modules/InitiateTransaction/SIP/View/SipReviewViewController.h"
#include "app/Storyboards/ReviewTable.h"
#include "platform/ui/Button.h"
#include "platform/ui/SceneBuilder.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/StackView.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TableView.h"
#include "platform/ui/WebView.h"

#include <functional>

namespace plenwick {

namespace {

// Builds the review, the registration confirmation and the biller instructions, and registers the
// three as scenes. Each layout starts with sipEndHeader, which paints the root white and puts a
// centred title in an 88-point bar, then divides the height left between a scrolling middle and a
// fixed strip of buttons at the foot. Views that the screen fills in later are stored in the
// controller's outlets, and the wired taps call back into the controller. Those closures hold it
// by reference, so it has to outlive the controls.
NavHeaderView* sipEndHeader(ui::SceneBuilder& b, std::string const& title)
{
    b.root().setBackgroundColor(ui::Color::white());
    double width = scenes::widthOf(b);
    auto* bar = b.add<NavHeaderView>("headerView", { 0, 0, width, 88 });
    auto* heading = b.add<NavTitleLabel>("titleLabel", { 88, 44, width - 176, 44 }, bar);
    heading->setText(title);
    heading->setTextAlignment(ui::TextAlignment::Center);
    return bar;
}

// Of the three screens this one alone uses the bar that sipEndHeader returns, to hold Back and
// Cancel. Each button is 72 wide and 8 from its edge, so it ends at 80 and clears the title, which
// leaves 88 points free on both sides.
void layoutSipReview(SipReviewViewController& vc, ui::SceneBuilder& b)
{
    auto* bar = sipEndHeader(b, "Review");
    double width = scenes::widthOf(b);
    double height = scenes::heightOf(b);
    scenes::barButton(b, bar, "backButton", "Back", { 8, 44, 72, 44 })->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.backAction(); });
    scenes::barButton(b, bar, "cancelButton", "Cancel", { width - 80, 44, 72, 44 })->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.cancelTaped(); });
    // The table takes what the header and the bottom strip leave. On a 375 by 667 screen it is 490
    // high and ends at 578, where bottomView starts; a change to either 89 has to be made in both
    // places.
    vc.tableView = scenes::reviewTable(b, { 0, 88, width, height - 88 - 89 });
    // The 89 points are Save's 40, a one-point gap where the strip shows through, and Submit's 48.
    auto* bottom = b.add<ui::View>("bottomView", { 0, height - 89, width, 89 });
    vc.saveButton = b.add<TurquoiseBlueTextButton>("saveButton", { 0, 0, width, 40 }, bottom);
    vc.saveButton->setTitle("Save", ui::ControlState::Normal);
    vc.submitButton = b.add<BluishTextButton>("submitButton", { 0, 41, width, 48 }, bottom);
    vc.submitButton->setTitle("Submit", ui::ControlState::Normal);
    vc.submitButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.submitTapped(); });
}

/// A caption and its value in one row of the confirmation's list.
DarkContentLabel* confirmationRow(ui::SceneBuilder& b, ui::StackView* list, std::string const& name, std::string const& title,
    ui::Outlet<ui::StackView>* rowOut = nullptr)
{
    // Passing rowOut on lets a caller keep hold of the whole row and not just its value label;
    // left null, only the label comes back.
    return scenes::captionValueRow<DarkContentLabel>(b, list, name, title, 8, rowOut);
}

void layoutSipConfirmation(SIPTransactionDetailViewController& vc, ui::SceneBuilder& b)
{
    sipEndHeader(b, "SIP Confirmation");
    double width = scenes::widthOf(b);
    double height = scenes::heightOf(b);
    // The details scroll above the OK button, which stays at the foot of any phone.
    auto* scroll = b.add<ui::ScrollView>("scrollView", { 0, 88, width, height - 88 - 80 });
    vc.scrollView = scroll;
    // This is the headline above the list. The investorName outlet further down is a separate
    // label, the value in the list's first row, so setting one leaves the other unchanged.
    vc.investorNameLabel = b.add<DarkContentLabel>("investorNameLabel", { 24, 12, width - 48, 28 }, scroll);
    auto* thanks = b.add<LightContentLabel>("thanksLabel", { 24, 40, width - 48, 44 }, scroll);
    thanks->setNumberOfLines(2);
    thanks->setText("Your SIP has been registered successfully.");
    // The 720 is a provisional height, since the rows are added only afterwards.
    auto* list = b.add<ui::StackView>("detailStackView", { 24, 92, width - 48, 720 }, scroll);
    vc.detailStackView = list;
    list->setAxis(ui::LayoutAxis::Vertical);
    list->setSpacing(4);
    vc.investorName = confirmationRow(b, list, "investorName", "Investor Name");
    vc.folioNumber = confirmationRow(b, list, "folioNumber", "Folio Number");
    vc.transactionType = confirmationRow(b, list, "transactionType", "Transaction Type");
    // The type and the payment mode read the same for every confirmation, so their text is set
    // here; the other rows leave the layout with a caption and no value set.
    vc.transactionType->setText("SIP");
    vc.paymentMode = confirmationRow(b, list, "paymentMode", "Payment Mode");
    vc.paymentMode->setText("OTM(One Time Mandate)");
    vc.srnNumber = confirmationRow(b, list, "srnNumber", "SRN Number");
    vc.transactionNumber = confirmationRow(b, list, "transactionNumber", "Transaction Number");
    vc.schemeName = confirmationRow(b, list, "schemeName", "Scheme");
    vc.investmentOption = confirmationRow(b, list, "investmentOption", "Investment Option");
    // The one row whose container is kept as well, so that the dividend caption and value can be
    // handled together.
    vc.dividendOption = confirmationRow(b, list, "dividendOption", "Dividend Option", &vc.dividendStackView);
    vc.installmentAmount = confirmationRow(b, list, "installmentAmount", "Instalment Amount");
    vc.frequency = confirmationRow(b, list, "frequency", "Frequency");
    vc.initiatedDate = confirmationRow(b, list, "initiatedDate", "Initiated On");
    vc.startDate = confirmationRow(b, list, "startDate", "Start Date");
    vc.endDate = confirmationRow(b, list, "endDate", "End Date");
    vc.bankName = confirmationRow(b, list, "bankName", "Bank");
    // Any further row has to be added before the fitRows call, so that the list is complete when
    // it is fitted.
    vc.accountNumber = confirmationRow(b, list, "accountNumber", "Account Number");
    // The screen fits the list to its rows and ends the page under them once it fills them in.
    vc.fitRows();
    // Added outside the scroll view, in the 80 points kept free under it: 12 above the button, 48
    // for the button itself and 20 below.
    auto* ok = b.add<BlueButton>("okButton", { 24, height - 68, width - 48, 48 });
    ok->setTitle("OK", ui::ControlState::Normal);
    ok->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.okAction(); });
}

void layoutInstructions(InstructionsViewController& vc, ui::SceneBuilder& b)
{
    sipEndHeader(b, "Biller Registration");
    double width = scenes::widthOf(b);
    double height = scenes::heightOf(b);
    // Same split as the confirmation, so OK sits at the same spot on both end screens. On a
    // 667-point screen the page is 499 high and ends at 587, and OK starts at 599.
    vc.webViewOutlet = b.add<ui::WebView>("webViewOutlet", { 0, 88, width, height - 88 - 80 });
    auto* ok = b.add<BlueButton>("okButton", { 24, height - 68, width - 48, 48 });
    ok->setTitle("OK", ui::ControlState::Normal);
    ok->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.okAction(); });
}

}

// Adds to a board the caller has already defined. Each layout function takes the controller type
// named in its own registration, so the two have to change together.
void registerSIPEndScenes(ui::Storyboard& board)
{
    board.scene<SipReviewViewController>("SipReviewViewController", layoutSipReview);
    board.scene<SIPTransactionDetailViewController>("SIPTransactionDetailViewController", layoutSipConfirmation);
    board.scene<InstructionsViewController>("InstructionsViewController", layoutInstructions);
}

}
