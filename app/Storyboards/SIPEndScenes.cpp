// The review and the two end screens of the "SIP" storyboard.
#include "app/Storyboards/Storyboards.h"

#include "app/Storyboards/FormSceneParts.h"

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

ui::Button* headerButton(ui::SceneBuilder& b, ui::View* header, std::string name, std::string title, ui::Rect frame,
    std::function<void()> action)
{
    auto* button = b.add<ui::Button>(std::move(name), frame, header);
    button->setTitle(std::move(title), ui::ControlState::Normal);
    button->setTitleColor(ui::Color::white(), ui::ControlState::Normal);
    button->addTarget(ui::ControlEvent::TouchUpInside, std::move(action));
    return button;
}

NavHeaderView* header(ui::SceneBuilder& b, std::string const& title)
{
    b.root().setBackgroundColor(ui::Color::white());
    double width = scenes::widthOf(b);
    auto* bar = b.add<NavHeaderView>("headerView", { 0, 0, width, 88 });
    auto* heading = b.add<NavTitleLabel>("titleLabel", { 88, 44, width - 176, 44 }, bar);
    heading->setText(title);
    heading->setTextAlignment(ui::TextAlignment::Center);
    return bar;
}

void layoutReview(SipReviewViewController& vc, ui::SceneBuilder& b)
{
    auto* bar = header(b, "Review");
    double width = scenes::widthOf(b);
    double height = scenes::heightOf(b);
    headerButton(b, bar, "backButton", "Back", { 8, 44, 72, 44 }, [&vc] { vc.backAction(); });
    headerButton(b, bar, "cancelButton", "Cancel", { width - 80, 44, 72, 44 }, [&vc] { vc.cancelTaped(); });
    vc.tableView = b.add<ui::TableView>("tableView", { 0, 88, width, height - 88 - 89 });
    vc.tableView->allowsSelection = false;
    auto* bottom = b.add<ui::View>("bottomView", { 0, height - 89, width, 89 });
    vc.saveButton = b.add<TurquoiseBlueTextButton>("saveButton", { 0, 0, width, 40 }, bottom);
    vc.saveButton->setTitle("Save", ui::ControlState::Normal);
    vc.submitButton = b.add<BluishTextButton>("submitButton", { 0, 41, width, 48 }, bottom);
    vc.submitButton->setTitle("Submit", ui::ControlState::Normal);
    vc.submitButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.submitTapped(); });
}

/// A caption and its value in one row of the confirmation's list.
DarkContentLabel* row(ui::SceneBuilder& b, ui::StackView* list, std::string const& name, std::string const& title,
    ui::Outlet<ui::StackView>* rowOut = nullptr)
{
    double width = list->bounds().width();
    auto* line = b.add<ui::StackView>(name + "Row", { 0, 0, width, 40 }, list);
    line->setDistribution(ui::StackViewDistribution::FillEqually);
    auto* heading = b.add<LightContentLabel>(name + "Caption", { 0, 0, width / 2 - 4, 40 }, line);
    heading->setText(title);
    heading->setNumberOfLines(2);
    line->addArrangedSubview(heading->shared_from_this());
    auto* value = b.add<DarkContentLabel>(name, { width / 2 + 4, 0, width / 2 - 4, 40 }, line);
    value->setNumberOfLines(2);
    line->addArrangedSubview(value->shared_from_this());
    list->addArrangedSubview(line->shared_from_this());
    if (rowOut)
        *rowOut = line;
    return value;
}

void layoutConfirmation(SIPTransactionDetailViewController& vc, ui::SceneBuilder& b)
{
    header(b, "SIP Confirmation");
    double width = scenes::widthOf(b);
    double height = scenes::heightOf(b);
    // The details scroll above the OK button, which stays at the foot of any phone.
    auto* scroll = b.add<ui::ScrollView>("scrollView", { 0, 88, width, height - 88 - 80 });
    vc.investorNameLabel = b.add<DarkContentLabel>("investorNameLabel", { 24, 12, width - 48, 28 }, scroll);
    auto* thanks = b.add<LightContentLabel>("thanksLabel", { 24, 40, width - 48, 44 }, scroll);
    thanks->setNumberOfLines(2);
    thanks->setText("Your SIP has been registered successfully.");
    auto* list = b.add<ui::StackView>("detailStackView", { 24, 92, width - 48, 720 }, scroll);
    list->setAxis(ui::LayoutAxis::Vertical);
    list->setSpacing(4);
    vc.investorName = row(b, list, "investorName", "Investor Name");
    vc.folioNumber = row(b, list, "folioNumber", "Folio Number");
    vc.transactionType = row(b, list, "transactionType", "Transaction Type");
    vc.transactionType->setText("SIP");
    vc.paymentMode = row(b, list, "paymentMode", "Payment Mode");
    vc.paymentMode->setText("OTM(One Time Mandate)");
    vc.srnNumber = row(b, list, "srnNumber", "SRN Number");
    vc.transactionNumber = row(b, list, "transactionNumber", "Transaction Number");
    vc.schemeName = row(b, list, "schemeName", "Scheme");
    vc.investmentOption = row(b, list, "investmentOption", "Investment Option");
    vc.dividendOption = row(b, list, "dividendOption", "Dividend Option", &vc.dividendStackView);
    vc.installmentAmount = row(b, list, "installmentAmount", "Instalment Amount");
    vc.frequency = row(b, list, "frequency", "Frequency");
    vc.initiatedDate = row(b, list, "initiatedDate", "Initiated On");
    vc.startDate = row(b, list, "startDate", "Start Date");
    vc.endDate = row(b, list, "endDate", "End Date");
    vc.bankName = row(b, list, "bankName", "Bank");
    vc.accountNumber = row(b, list, "accountNumber", "Account Number");
    // Takes what the rows leave, so they stay together at the top.
    auto* spacer = b.add<ui::View>("spacerView", { 0, 0, width - 48, 1 }, list);
    list->addArrangedSubview(spacer->shared_from_this());
    scroll->setContentSize({ width, 830 });
    auto* ok = b.add<BlueButton>("okButton", { 24, height - 68, width - 48, 48 });
    ok->setTitle("OK", ui::ControlState::Normal);
    ok->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.okAction(); });
}

void layoutInstructions(InstructionsViewController& vc, ui::SceneBuilder& b)
{
    header(b, "Biller Registration");
    double width = scenes::widthOf(b);
    double height = scenes::heightOf(b);
    vc.webViewOutlet = b.add<ui::WebView>("webViewOutlet", { 0, 88, width, height - 88 - 80 });
    auto* ok = b.add<BlueButton>("okButton", { 24, height - 68, width - 48, 48 });
    ok->setTitle("OK", ui::ControlState::Normal);
    ok->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.okAction(); });
}

}

void registerSIPEndScenes(ui::Storyboard& board)
{
    board.scene<SipReviewViewController>("SipReviewViewController", layoutReview);
    board.scene<SIPTransactionDetailViewController>("SIPTransactionDetailViewController", layoutConfirmation);
    board.scene<InstructionsViewController>("InstructionsViewController", layoutInstructions);
}

}
