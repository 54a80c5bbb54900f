// The folio servicing scenes of the "Profile" storyboard: a folio's details, its sub-list with
// the payout picker panel, the IFSC update, the folio contact edit and the KYC update.
#include "app/Storyboards/Storyboards.h"

#include "app/CustomViews/BalckTextButton.h"
#include "app/CustomViews/CardHeadingLabel.h"
#include "app/CustomViews/CustomPickerView.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/CustomViews/FormRows.h"
#include "app/CustomViews/LightContentLabel.h"
#include "app/CustomViews/NavHeaderView.h"
#include "app/CustomViews/NavTitleLabel.h"
#include "app/Modules/Profile/View/DetailsViewController.h"
#include "app/Modules/Profile/View/FolioDetailsViewController.h"
#include "app/Modules/Profile/View/FolioEditContactViewController.h"
#include "app/Modules/Profile/View/FolioUpdateKycViewController.h"
#include "app/Modules/Profile/View/UpdateIFSCCodeViewController.h"
#include "app/Storyboards/FormSceneParts.h"
#include "app/Storyboards/PlanSceneParts.h"
#include "app/Storyboards/SceneParts.h"
#include "platform/ui/LayoutConstraint.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/StackView.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TableView.h"

#include <cmath>

namespace plenwick {

namespace {

using namespace scenes;

// What `navHeader` hands back: the title, for the caller to fill or keep as an outlet, and the
// Back button, for screens that have an outlet for it. Both are plain pointers to views in the
// header.
struct NavHeader {
    NavTitleLabel* title = nullptr;
    ui::Button* back = nullptr;
};

/// The dark header with a Back button and the title.
NavHeader navHeader(ui::SceneBuilder& b, std::function<void()> back)
{
    double width = widthOf(b);
    auto* header = b.add<NavHeaderView>("headerView", { 0, 0, width, headerHeight });
    auto* button = b.add<ui::Button>("backButton", { 8, 44, 72, 44 }, header);
    button->setTitle("Back", ui::ControlState::Normal);
    button->setTitleColor(ui::Color::white(), ui::ControlState::Normal);
    button->addTarget(ui::ControlEvent::TouchUpInside, std::move(back));
    // The title keeps 88 points free on the right as well, though no button stands there, so that
    // it is centred on the page: 88 to 287 on a 375-point one. Its text is left to the caller.
    auto* title = b.add<NavTitleLabel>("headerLabel", { 88, 44, width - 176, 44 }, header);
    title->setTextAlignment(ui::TextAlignment::Center);
    return { title, button };
}

// Builds the table screen and two views that are kept off the page, the unclaimed amounts header
// and the payout picker panel. Both are first added to the page, as the builder needs a place for
// them, then handed to the controller and taken out again.
void layoutProfileDetails(DetailsViewController& vc, ui::SceneBuilder& b)
{
    auto bounds = b.root().bounds();
    b.root().setBackgroundColor(ui::Color::white());
    vc.headerLabel = navHeader(b, [&vc] { vc.backAction(); }).title;
    // Down to the screen's foot: above the folio details, the tab bar and the floating button give way.
    vc.tableView = b.add<ui::TableView>("tableView", { 0, headerHeight, bounds.width(), bounds.height() - headerHeight });
    vc.tableView->separatorStyle = ui::TableViewCellSeparatorStyle::SingleLine;

    auto* rudHeader = b.add<ui::View>("rudHeaderView", { 0, 0, bounds.width(), 48 });
    auto* note = b.add<LightContentLabel>("rudHeaderLabel", { margin, 8, bounds.width() - 2 * margin, 32 }, rudHeader);
    note->setNumberOfLines(0);
    note->setText("View a scheme's unclaimed redemptions and dividends");
    // The shared pointer is taken before the view leaves the page. If the page were its last
    // owner, removing it first would destroy it and leave `rudHeader` dangling. The panel below
    // follows the same order.
    vc.rudHeaderView = rudHeader->shared_from_this();
    rudHeader->removeFromSuperview();

    // The panel lives outside the tree until a change tap slides it up.
    double panelHeight = DetailsViewController::pickerPanelHeight;
    // Its frame starts at the page's height, just under the visible area, with the full panel
    // height below that.
    auto* panel = b.add<ui::View>("pickerContainerView", { 0, bounds.height(), bounds.width(), panelHeight });
    panel->setBackgroundColor(ui::Color::white());
    panel->layer().borderWidth = 1;
    panel->layer().borderColor = AppColors::grey;
    auto* cancel = link(b, "cancelPickerButton", "Cancel", { 16, 8, 80, 36 }, panel);
    cancel->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.cancelPicker(); });
    // The title lies between the two links: Cancel ends at 96 and Change starts 96 points from the
    // right edge, which leaves 4 points on each side.
    auto* title = b.add<DarkContentLabel>("pickerTitleLabel", { 100, 8, bounds.width() - 200, 36 }, panel);
    title->setText("Payout Mechanism");
    title->setTextAlignment(ui::TextAlignment::Center);
    auto* done = link(b, "changePayoutButton", "Change", { bounds.width() - 96, 8, 80, 36 }, panel);
    done->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.changeAction(); });
    // The links end at 8 + 36 = 44; the picker starts 8 points lower and fills the rest of the
    // panel.
    vc.pickerView = b.add<CustomPickerView>("pickerView", { 0, 52, bounds.width(), panelHeight - 52 }, panel);
    vc.pickerContainerView = panel->shared_from_this();
    panel->removeFromSuperview();
}

// Lays the form out from top to bottom, each position derived from the measured height of the
// instruction, so a longer text pushes the field, Submit and the spinner down together.
void layoutUpdateIFSC(UpdateIFSCCodeViewController& vc, ui::SceneBuilder& b)
{
    double width = widthOf(b);
    b.root().setBackgroundColor(ui::Color::white());
    auto header = navHeader(b, [&vc] { vc.backTapped(); });
    header.title->setText("Update IFSC");
    vc.backButton = header.back;
    // The height of 20 is provisional: the text has to be set before the label can be measured,
    // and the frame is then set again.
    auto* caption = line(b, "ifscCaptionLabel", { margin, 112, width - 2 * margin, 20 });
    caption->setText("Enter the new IFSC code of this bank account");
    // The instruction takes the lines it needs (two on a narrow phone); the field's caption,
    // which floats 12 points above the field, keeps 12 more clear of it.
    caption->setFrame({ margin, 112, width - 2 * margin, std::ceil(caption->sizeThatFits({ width - 2 * margin, 10000 }).height) });
    // The 24 points are the 12 the floating caption rises and the 12 it keeps clear. An
    // instruction 20 points high ends at 132, which puts the field at 156, Submit at 236 and the
    // spinner at 292; at 40 points each of these is 20 lower.
    double fieldTop = caption->frame().maxY() + 24;
    vc.ifscCodeField = b.add<CustomTextField>("ifscCodeField", { margin, fieldTop, width - 2 * margin, 40 });
    vc.ifscCodeField->setPlaceholder("IFSC code");
    vc.ifscCodeField->autocorrectionType = ui::AutocorrectionType::No;
    vc.ifscCodeField->autocapitalizationType = ui::AutocapitalizationType::AllCharacters;
    // Below the field's warning.
    vc.submitButton = mainButton(b, "submitButton", "Submit", fieldTop + 80);
    // Half the width less 16 centres the 32-point spinner, 56 points below Submit's top.
    vc.submitActivityIndicator = spinner(b, "submitActivityIndicator", { width / 2 - 16, fieldTop + 136, 32, 32 });
}

// The views of one contact block, returned so that `layoutFolioEditContact` can copy them to the
// email or the mobile outlets. They are plain pointers; the views belong to the page. Neither the
// value nor the editor is hidden when the block is built.
struct ContactEditor {
    ui::StackView* detail = nullptr;
    DarkContentLabel* value = nullptr;
    ui::Button* edit = nullptr;
    ui::View* editor = nullptr;
    CustomTextField* field = nullptr;
    ui::Button* save = nullptr;
    ui::Button* cancel = nullptr;
};

/// A caption, the current value with its Edit button, and in the same place the editor with
/// its field, Save and Cancel; the field's floating caption clears the caption above. Hidden, the
/// editor gives up its band below the value (`FormRows`), so what follows closes up to the value.
ContactEditor contactEditor(ui::SceneBuilder& b, std::string const& kind, std::string const& caption, double y)
{
    double width = widthOf(b);
    ContactEditor parts;
    // `kind` starts the name of each view in the block, which keeps two blocks on one page apart:
    // "email" gives `emailCaptionLabel`, `emailEditView` and so on.
    auto* title = line(b, kind + "CaptionLabel", { margin, y, width - 2 * margin, 20 });
    title->setText(caption);
    // 72 points are kept for Edit: its own 64 and a gap of 8.
    parts.detail = b.add<ui::StackView>(kind + "DetailView", { margin, y + 28, width - 2 * margin - 72, 32 });
    parts.value = b.add<DarkContentLabel>(kind + "Label", { 0, 0, width - 2 * margin - 72, 32 }, parts.detail);
    // A stack view places its arranged subviews, not its other children, so being added to it by
    // the builder is not enough for the label.
    parts.detail->addArrangedSubview(parts.value->shared_from_this());
    parts.edit = link(b, kind + "EditButton", "Edit", { width - margin - 64, y + 28, 64, 32 });
    // The editor starts 4 points above the value and ends at `y` + 148. The next block must start
    // below that: email at 112 ends at 260, and mobile follows at 268.
    parts.editor = b.add<ui::View>(kind + "EditView", { 0, y + 24, width, 124 });
    parts.field = b.add<CustomTextField>(kind + "TextField", { margin, FormRows::captionRise, width - 2 * margin, 40 }, parts.editor);
    parts.field->autocorrectionType = ui::AutocorrectionType::No;
    // Cancel and Save are 88 wide and placed from the right margin, Save at 88 and Cancel at 184
    // from it, which leaves 8 points between them. Both end at 112, inside the editor's 124.
    parts.cancel = link(b, kind + "CancelButton", "Cancel", { width - margin - 184, 76, 88, 36 }, parts.editor);
    parts.save = link(b, kind + "SaveButton", "Save", { width - margin - 88, 76, 88, 36 }, parts.editor);
    return parts;
}

// Builds two equal blocks with `contactEditor`, then adds what differs: outlets, placeholder,
// keyboard and actions. A change to the block's height there also means a new start for the mobile
// block here.
void layoutFolioEditContact(FolioEditContactViewController& vc, ui::SceneBuilder& b)
{
    b.root().setBackgroundColor(ui::Color::white());
    auto header = navHeader(b, [&vc] { vc.backTapped(); });
    header.title->setText("Contact Details");
    vc.backButton = header.back;

    auto email = contactEditor(b, "email", "Email ID", 112);
    vc.emailDetailView = email.detail;
    vc.emailLabel = email.value;
    vc.emailEditButton = email.edit;
    vc.emailEditView = email.editor;
    vc.emailTextField = email.field;
    vc.emailTextField->setPlaceholder("Enter new Email ID");
    vc.emailTextField->keyboardType = ui::KeyboardType::EmailAddress;
    // An address is typed in small letters, so the keyboard must not start it with a capital.
    // `contactEditor` has already turned correction off for both fields.
    vc.emailTextField->autocapitalizationType = ui::AutocapitalizationType::None;
    vc.emailSaveButton = email.save;
    email.edit->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.editEmailTapped(); });
    email.cancel->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.cancelEmailTapped(); });

    auto mobile = contactEditor(b, "mobile", "Mobile Number", 268);
    vc.mobileDetailView = mobile.detail;
    vc.mobileLabel = mobile.value;
    vc.mobileEditButton = mobile.edit;
    vc.mobileEditView = mobile.editor;
    vc.mobileTextField = mobile.field;
    vc.mobileTextField->setPlaceholder("Enter new mobile number");
    vc.mobileTextField->keyboardType = ui::KeyboardType::NumberPad;
    vc.mobileSaveButton = mobile.save;
    mobile.edit->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.editMobileTapped(); });
    mobile.cancel->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.cancelMobileTapped(); });
}

/// A caption over its value label, in `parent`; returns the value.
ui::Label* captioned(ui::SceneBuilder& b, ui::View* parent, std::string const& caption, std::string name, double x, double y,
    double width)
{
    // `name` is read here before it is moved into the value label below; the other way round, the
    // caption's name could lose its first part. Caption and value together take 42 points, from
    // `y` to `y` + 42.
    auto* title = b.add<LightContentLabel>(name + "Caption", { x, y, width, 18 }, parent);
    title->setText(caption);
    // A plain label: a styled one would take back the colour the screen gives the KYC status.
    auto* value = b.add<ui::Label>(std::move(name), { x, y + 20, width, 22 }, parent);
    value->setFont(AppFonts::regular(14));
    value->setTextColor(AppColors::nearBlack);
    value->setNumberOfLines(0);
    return value;
}

// A text link with its tap action, placed in `parent`. The folio details page makes its links with
// it, so that each one stands on a single line together with the controller method it calls.
ui::Button* listButton(ui::SceneBuilder& b, ui::View* parent, std::string name, std::string title, ui::Rect frame,
    std::function<void()> action)
{
    auto* button = link(b, std::move(name), std::move(title), frame, parent);
    button->addTarget(ui::ControlEvent::TouchUpInside, std::move(action));
    return button;
}

// Fills a scrolling page with captioned values in two columns, then the links to the sub-screens,
// then the guardian's block. Positions inside the page count from the header's foot, not from the
// top of the screen.
void layoutFolioDetails(FolioDetailsViewController& vc, ui::SceneBuilder& b)
{
    auto bounds = b.root().bounds();
    double width = bounds.width();
    // Three margins are taken off: left, middle and right. Were `margin` 16 on a 375-point page, a
    // column would be 163.5 wide, and the right one would run from 195.5 to 359, just the margin
    // short of the edge.
    double column = (width - 3 * margin) / 2;
    double right = 2 * margin + column;
    b.root().setBackgroundColor(ui::Color::white());
    navHeader(b, [&vc] { vc.backTapped(); }).title->setText("Folio Details");
    // Down to the screen's foot (the tab bar and the floating button give way to it), scrolling on a short phone.
    auto* page = b.add<ui::ScrollView>("contentScrollView", { 0, headerHeight, width, bounds.height() - headerHeight });

    // The rows are 48 points apart: 42 for the caption and value, and 6 free. A value that needs
    // more lines than its 22 points hold has no more room here.
    vc.folioNumberLabel = captioned(b, page, "Folio Number", "folioNumberLabel", margin, 16, column);
    vc.holdingModeLabel = captioned(b, page, "Holding Mode", "holdingModeLabel", right, 16, column);
    vc.taxStatusLabel = captioned(b, page, "Tax Status", "taxStatusLabel", margin, 64, column);
    vc.aadharStatusLabel = captioned(b, page, "Aadhaar Status", "aadharStatusLabel", right, 64, column);
    // Email and mobile run almost across the page, less 72 points on the right for the Edit link.
    // That one link serves both: at 132 to 164 it spans the end of the email row and the start of
    // the mobile row.
    vc.emailLabel = captioned(b, page, "Email ID", "emailLabel", margin, 112, width - 2 * margin - 72);
    vc.mobileLabel = captioned(b, page, "Mobile", "mobileLabel", margin, 160, width - 2 * margin - 72);
    listButton(b, page, "editContactButton", "Edit", { width - margin - 64, 132, 64, 32 }, [&vc] { vc.editContactDetailsTapped(); });
    vc.kycStatusLabel = captioned(b, page, "Supplementary KYC", "kycStatusLabel", margin, 208, column);
    listButton(b, page, "updateKycButton", "Update KYC", { right, 220, column, 32 }, [&vc] { vc.updateKYC(); });
    // 48 points are kept free for the info link: its 40 and a gap of 8.
    vc.fatcaLabel = captioned(b, page, "FATCA Status", "fatcaLabel", margin, 256, width - 2 * margin - 48);
    listButton(b, page, "fatcaInfoButton", "(i)", { width - margin - 40, 268, 40, 32 }, [&vc] { vc.fatcaInfoAction(); });

    // The links stand in rows 44 points apart, each 36 high: 316, 360 and 404, the last ending at
    // 440. `half` comes to the same as `column`, so the links line up with the values above.
    double y = 316;
    double half = (width - 3 * margin) / 2;
    listButton(b, page, "payoutBankButton", "Payout Banks", { margin, y, half, 36 }, [&vc] { vc.payoutBankDetails(); });
    listButton(b, page, "nomineeButton", "Nominees", { right, y, half, 36 }, [&vc] { vc.nomineeDetails(); });
    // Across both columns: "Unclaimed Amounts" is wider than one on a 320-point phone.
    listButton(b, page, "rudButton", "Unclaimed Amounts", { margin, y + 44, width - 2 * margin, 36 }, [&vc] { vc.rudAction(); });
    listButton(b, page, "otmButton", "OTM Details", { margin, y + 88, half, 36 }, [&vc] { vc.otmDetails(); });
    listButton(b, page, "jointHolderButton", "Joint Holders", { right, y + 88, half, 36 }, [&vc] { vc.jointHolders(); });

    // The guardian's block last, so that showing it only lengthens the page.
    auto* guardian = b.add<ui::View>("guardianDetailsView", { 0, y + 140, width, FolioDetailsViewController::guardianBlockHeight }, page);
    auto* heading = b.add<CardHeadingLabel>("guardianHeadingLabel", { margin, 8, width - 2 * margin, 24 }, guardian);
    heading->setText("Guardian Details");
    vc.guardianDetailsView = guardian;
    vc.guardianName = captioned(b, guardian, "Name", "guardianName", margin, 44, width - 2 * margin);
    vc.guardianPan = captioned(b, guardian, "PAN", "guardianPan", margin, 92, column);
    vc.guardianRelationship = captioned(b, guardian, "Relationship", "guardianRelationship", right, 92, column);
    vc.guardianDOB = captioned(b, guardian, "Date of Birth", "guardianDOB", margin, 140, column);
    vc.guardianKYCStatus = captioned(b, guardian, "KYC Status", "guardianKYCStatus", right, 140, column);
    vc.guardianAadhaarStatus = captioned(b, guardian, "Aadhaar Status", "guardianAadhaarStatus", margin, 188, column);
    // Fixes the block's height at a constant, with no second view to compare it to. The controller
    // gets at it through its outlet.
    auto height = std::make_shared<ui::LayoutConstraint>(guardian, ui::LayoutAttribute::Height, ui::LayoutRelation::Equal,
        nullptr, ui::LayoutAttribute::NotAnAttribute, 1, FolioDetailsViewController::guardianBlockHeight);
    // The plain pointer is read before the move, which leaves `height` empty. From then on the
    // guardian view owns the constraint, so the outlet is good only as long as that view keeps it.
    vc.guardianHeightConstraint = height.get();
    guardian->addConstraint(std::move(height));
    // Counts the block at its full height and 24 points of room under it. The 140 must stay the
    // same as in the block's frame above, or the page's end and the block part.
    page->setContentSize({ width, y + 140 + FolioDetailsViewController::guardianBlockHeight + 24 });
}

/// A caption and, below it, a field with its warning's room: nothing below moves as a warning
/// comes and goes.
constexpr double kycFieldStep = 34 + 40 + CustomTextField::warningTop + CustomTextField::warningHeight + FormRows::gap;

// One captioned field of the KYC form. The caption ends at `y` + 20 and the field starts at `y` +
// 34, leaving 14 points for the field's own floating caption. The 34 is also the first term of
// `kycFieldStep`, so both change together.
CustomTextField* kycField(ui::SceneBuilder& b, FolioUpdateKycViewController& vc, std::string const& caption, std::string name,
    std::string placeholder, double y, ui::View* page)
{
    auto* title = line(b, name + "Caption", { margin, y, page->bounds().width() - 2 * margin, 20 }, 14, page);
    title->setText(caption);
    return field(b, vc, std::move(name), std::move(placeholder), y + 34, 0, page);
}

// Walks down the page with `y`, which each `y +=` moves on and passes in one step, so the order of
// the statements is the order on the page. A new row has to go in at its place, and everything
// after it moves down by itself.
void layoutUpdateKyc(FolioUpdateKycViewController& vc, ui::SceneBuilder& b)
{
    double width = widthOf(b);
    b.root().setBackgroundColor(ui::Color::white());
    navHeader(b, [&vc] { vc.backTapped(); }).title->setText("Update KYC");
    // Scrolling on a short phone.
    auto* page = b.add<ui::ScrollView>("formScrollView", { 0, headerHeight, width, heightOf(b) - headerHeight });
    // With S for `kycFieldStep`, occupation is at 16, income at 16 + S, "or" at 16 + 2S, net worth
    // at 40 + 2S, its date at 40 + 3S, the exposure caption at 40 + 4S, the choices at 64 + 4S and
    // Save at 124 + 4S.
    double y = 16;
    vc.occupationField = kycField(b, vc, "Occupation", "occupationField", "Select occupation", y, page);
    vc.grossAnnualIncomeField = kycField(b, vc, "Gross Annual Income", "grossAnnualIncomeField", "Select income slab", y += kycFieldStep, page);
    auto* orLabel = line(b, "orLabel", { margin, y += kycFieldStep, width - 2 * margin, 20 }, 14, page);
    orLabel->setText("or");
    orLabel->setTextAlignment(ui::TextAlignment::Center);
    // Only 24 points on, since "or" is a bare line of 20 with no field or warning under it.
    vc.netWorthField = kycField(b, vc, "Net Worth", "netWorthField", "Net worth in rupees", y += 24, page);
    vc.netWorthField->keyboardType = ui::KeyboardType::NumberPad;
    vc.netWorthDateField = kycField(b, vc, "Net Worth as on", "netWorthDateField", "dd-MMM-yyyy", y += kycFieldStep, page);
    auto* pepTitle = line(b, "pepCaptionLabel", { margin, y += kycFieldStep, width - 2 * margin, 20 }, 14, page);
    pepTitle->setText("Political Exposure");
    // The 16 is the two gaps of 8 between three buttons, so that the last one ends exactly at the
    // right margin.
    double third = (width - 2 * margin - 16) / 3;
    // The three buttons share this row; `choices` keeps its position while `y` moves on to Save.
    double choices = y += 24;
    auto pep = [&](std::string name, std::string title, double x) {
        auto* button = scenes::choiceButton<BalckTextButton>(b, std::move(name), title, { x, choices, third, 36 }, page);
        // The button is captured by value: the local pointer is gone once `pep` returns, long
        // before a tap. Passing it on lets the one `pepAction` tell which of the three was tapped.
        button->addTarget(ui::ControlEvent::TouchUpInside, [&vc, button] { vc.pepAction(button); });
        return button;
    };
    vc.politicallyExposedButton = pep("politicallyExposedButton", "Exposed", margin);
    vc.relatedToPoliticallyExposedButton = pep("relatedToPoliticallyExposedButton", "Related", margin + third + 8);
    vc.noneButton = pep("noneButton", "None", margin + 2 * (third + 8));
    // 60 is the choices' height of 36 and a gap of 24.
    vc.saveButton = mainButton(b, "saveButton", "Save", y += 60, page);
    vc.saveButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.saveAction(); });
    // Allows 48 points for Save and the same 16 under it as above the first caption. `y` still
    // holds Save's top here, so a row added below Save has to move it on first.
    page->setContentSize({ width, y + 48 + 16 });
}

}

// Adds these scenes to a board the caller supplies, rather than defining one here. Each name is
// tied to a controller type and to the layout that takes that same type.
void registerProfileFolioScenes(ui::Storyboard& board)
{
    board.scene<DetailsViewController>("DetailsViewController", layoutProfileDetails);
    board.scene<UpdateIFSCCodeViewController>("UpdateIFSCCodeViewController", layoutUpdateIFSC);
    board.scene<FolioEditContactViewController>("FolioEditContactViewController", layoutFolioEditContact);
    board.scene<FolioDetailsViewController>("FolioDetailsViewController", layoutFolioDetails);
    board.scene<FolioUpdateKycViewController>("FolioUpdateKycViewController", layoutUpdateKyc);
}

}
