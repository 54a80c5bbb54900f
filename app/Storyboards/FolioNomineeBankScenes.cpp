// The nominee page, its add/edit form and the bank page of the "Folio" storyboard.
#include "app/Storyboards/FolioNomineeBankScenes.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/CardHeadingLabel.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/GreyButton.h"
#include "app/CustomViews/GridHeadingLabel.h"
#include "app/CustomViews/LightContentLabel.h"
#include "app/CustomViews/TitleLabel.h"
#include "app/Modules/FolioCreation/View/AddNomineeViewController.h"
#include "app/Modules/FolioCreation/View/BankDetailsViewController.h"
#include "app/Modules/FolioCreation/View/NomineeTableViewCell.h"
#include "app/Modules/FolioCreation/View/NomineeViewController.h"
#include "app/Storyboards/FormSceneParts.h"
#include "app/Storyboards/SceneParts.h"
#include "app/Storyboards/SheetBarScene.h"
#include "app/Storyboards/WizardScene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/SceneBuilder.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/StoryboardSegue.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Window.h"

namespace plenwick {

namespace {

// The nominee list's prototype row "NomineeCell".
std::shared_ptr<ui::TableViewCell> makeNomineeCell()
{
    // Carries the same identifier that layoutNomineePage registers this function under; the two
    // strings have to stay equal.
    auto cell = std::make_shared<NomineeTableViewCell>(ui::Coder { "NomineeCell" });
    // Prototype rows have no scene to measure: they span the phone's width.
    double width = ui::Window::mainScreenBounds().width();
    // The proportion line ends at 64 + 24 = 88, so 96 leaves the same 8 points below as above the
    // heading.
    cell->setFrame({ 0, 0, width, 96 });
    ui::SceneBuilder b(*cell, nullptr);
    auto* content = cell->contentView();
    // The three texts stop short of the buttons: at 375 they end at 251, Edit starts at 259 and
    // Delete follows from 303 to 359.
    cell->headingLabel = b.add<CardHeadingLabel>("headingLabel", { 24, 8, width - 148, 24 }, content);
    cell->titleLabel = b.add<TitleLabel>("titleLabel", { 24, 34, width - 148, 28 }, content);
    cell->proportionLabel = b.add<LightContentLabel>("proportionLabel", { 24, 64, width - 148, 24 }, content);
    auto* edit = scenes::textButton(b, "editButton", "Edit", { width - 116, 28, 44, 40 }, content);
    // Captures the plain pointer on purpose: the button lives inside the cell, so a handler
    // holding the shared pointer would make the cell keep itself alive.
    edit->addTarget(ui::ControlEvent::TouchUpInside, [raw = cell.get()] { raw->editAction(); });
    auto* remove = scenes::textButton(b, "deleteButton", "Delete", { width - 72, 28, 56, 40 }, content);
    remove->addTarget(ui::ControlEvent::TouchUpInside, [raw = cell.get()] { raw->deleteAction(); });
    // The builder is finished before awakeFromNib, so the cell's own setup runs with its views and
    // outlets in place, as it would after loading from a nib.
    b.finish();
    cell->awakeFromNib();
    return cell;
}

// Lays out the nominee question, the Yes and No buttons and, below them, two alternatives in the
// same place: the empty notice and the list. The button that opens the form appears in both, once
// in the notice and once in the list's footer, and both lead to addNomineeAction.
void layoutNomineePage(NomineeViewController& vc, ui::SceneBuilder& b)
{
    b.root().setBackgroundColor(ui::Color::white());
    double width = scenes::widthOf(b);
    double inner = width - 48;
    // Two equal buttons with 17 points between them: at 375, (327 - 17) / 2 = 155, so Yes runs
    // from 24 to 179 and No from 196 to 351.
    double half = (inner - 17) / 2;
    auto* question = b.add<ui::Label>("questionLabel", { 24, 20, inner, 44 });
    question->setText("Would you like to add a nominee?");
    question->setNumberOfLines(2);
    vc.yesButton = b.add<GreyButton>("yesButton", { 24, 76, half, 44 });
    vc.yesButton->setTitle("Yes", ui::ControlState::Normal);
    vc.yesButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.yesAction(); });
    vc.noButton = b.add<BlueButton>("noButton", { 24 + half + 17, 76, half, 44 });
    vc.noButton->setTitle("No", ui::ControlState::Normal);
    vc.noButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.notAddLaterAction(); });
    // Starts at 140, exactly where the list starts. Showing both at once would lay one over the
    // other, so the page has to show one and hide the other.
    vc.addNomineeContainerView = b.add<ui::View>("addNomineeContainerView", { 24, 140, inner, 120 });
    auto* empty = b.add<ui::Label>("emptyLabel", { 0, 0, inner, 60 }, vc.addNomineeContainerView);
    empty->setText("No nominee added yet.");
    empty->setTextColor(AppColors::grey);
    auto* addFirst = scenes::textButton(b, "addFirstNomineeButton", "+ Add Nominee", { 0, 64, inner, 44 }, vc.addNomineeContainerView);
    addFirst->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.addNomineeAction(); });
    vc.tableView = folioEntryList(b);
    // Ties the table's identifier to the function that makes a fresh row, so handlers and outlets
    // are set up anew for each cell made.
    vc.tableView->registerCell("NomineeCell", makeNomineeCell);
    // The footer belongs to the table, not the scene: built apart and held by the page.
    vc.footerView = std::make_shared<ui::View>(ui::Rect { 0, 0, width, 85 });
    vc.footerView->name = "footerView";
    // Made without the builder, so its frame, name and title are set by hand. With its top at 20
    // and a height of 44 it leaves 21 points below it in the 85-point footer.
    auto addMore = std::make_shared<ui::Button>(ui::Rect { 24, 20, inner, 44 });
    addMore->name = "addMoreNomineeButton";
    addMore->setTitle("+ Add Another Nominee", ui::ControlState::Normal);
    addMore->setTitleColor(AppColors::blue, ui::ControlState::Normal);
    addMore->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.addNomineeAction(); });
    // The footer shares ownership of the button from here on, so it outlives the local pointer.
    vc.footerView->addSubview(addMore);
    // The destination is the identifier given to the form's scene in addFolioNomineeBankScenes;
    // renaming one means renaming the other. The form covers the full screen and brings its own
    // bar with Cancel and Done.
    b.segue({ .identifier = "AddNominee",
        .destination = "AddNomineeViewController",
        .kind = ui::SegueKind::Present,
        .presentationStyle = ui::ModalPresentationStyle::FullScreen });
}

// Builds the add and edit form as one scrolling column under a sheet bar. Each field's top is
// computed from the field above it, so the order of the statements is the order on screen. To
// insert a field, create it between its neighbours and make the next one take its top from it;
// otherwise the two overlap.
void layoutAddNominee(AddNomineeViewController& vc, ui::SceneBuilder& b)
{
    b.root().setBackgroundColor(ui::Color::white());
    double width = scenes::widthOf(b);
    // Returns the bar's parts so that the title label and the Done button can be kept as outlets
    // for the screen to change. Cancel needs no outlet, since its handler is given here.
    auto bar = layoutSheetBar(b, "navHeaderView", "navTitleLabel", "", { "cancelButton", "Cancel", [&vc] { vc.cancelAction(); } },
        { "doneButton", "Done", [&vc] { vc.doneAction(); } });
    vc.navTitleLabel = bar.title;
    vc.doneButton = bar.right;
    double top = scenes::headerHeight;
    // Reaches from the bar's foot to the bottom of the scene, as this form is presented on its own
    // and has no wizard bar below it.
    vc.formScrollView = b.add<ui::ScrollView>("formScrollView", { 0, top, width, scenes::heightOf(b) - top });
    auto* form = vc.formScrollView.get();
    // Laid out with every field shown: the free-text relationship and the guardian give up their
    // places while hidden (the screen closes the form up). Each field keeps its warning's room.
    vc.nomineeNameField = folioFormField(b, "nomineeNameField", "Nominee Name", 30, form);
    vc.proportionField = folioFormField(b, "proportionField", "Proportion (%)", nextFieldTop(*vc.nomineeNameField), form);
    vc.proportionField->keyboardType = ui::KeyboardType::NumberPad;
    vc.dobField = folioFormField(b, "dobField", "Date of Birth", nextFieldTop(*vc.proportionField), form);
    vc.relationWithApplicantField = folioFormField(b, "relationWithApplicantField", "Relationship with Applicant", nextFieldTop(*vc.dobField), form);
    vc.relationshipInputField = folioFormField(b, "relationshipInputField", "Relationship", nextFieldTop(*vc.relationWithApplicantField), form);
    vc.relationshipInputField->numberOfCharacters = 20;
    vc.guardianNameField = folioFormField(b, "guardianNameField", "Guardian Name", nextFieldTop(*vc.relationshipInputField), form);
    // The heading as high as its line: closed up under the relationship, it follows the warning's
    // room there with no more blank than a field's caption would take.
    vc.addressHeaderLabel = b.add<GridHeadingLabel>("addressHeaderLabel", { 24, belowWarningRoom(*vc.guardianNameField), width - 48, 24 }, form);
    // Leaves 30 points under the heading, the same distance the first field keeps from the top of
    // the form.
    vc.addressLine1Field = folioFormField(b, "addressLine1Field", "Address Line 1", vc.addressHeaderLabel->frame().maxY() + 30, form);
    vc.addressLine2Field = folioFormField(b, "addressLine2Field", "Address Line 2 (optional)", nextFieldTop(*vc.addressLine1Field), form);
    vc.countryField = folioFormField(b, "countryField", "Country", nextFieldTop(*vc.addressLine2Field), form);
    vc.stateField = folioFormField(b, "stateField", "State", nextFieldTop(*vc.countryField), form);
    vc.cityField = folioFormField(b, "cityField", "City", nextFieldTop(*vc.stateField), form);
    vc.postalCodeField = folioFormField(b, "postalCodeField", "Pin Code", nextFieldTop(*vc.cityField), form);
    vc.postalCodeField->keyboardType = ui::KeyboardType::NumberPad;
    // Runs while the optional fields still have their places, so the content is first sized for
    // the longest form.
    scenes::endContentAtLowestRow(*form);
}

// Builds the bank form: a chained column of fields, then the cheque picture with its placeholder,
// then a row for the upload's state. The picture and what follows are placed from leafTop and
// photoTop, so they move together when a field is added above.
void layoutBankDetails(BankDetailsViewController& vc, ui::SceneBuilder& b)
{
    b.root().setBackgroundColor(ui::Color::white());
    double width = scenes::widthOf(b);
    // This page stands inside the folio wizard, so its height is what the title and the bottom bar
    // leave, not the whole scene as in the nominee form.
    vc.formScrollView = b.add<ui::ScrollView>("formScrollView", { 0, 0, width, folioPageHeight(b) });
    auto* form = vc.formScrollView.get();
    // Each field keeps its warning's room: nothing below moves as a warning comes and goes.
    vc.bankNameField = folioFormField(b, "bankNameField", "Bank Name", 30, form);
    vc.accountTypeField = folioFormField(b, "accountTypeField", "Account Type", nextFieldTop(*vc.bankNameField), form);
    vc.payoutMechanismField = folioFormField(b, "payoutMechanismField", "Payout Mechanism", nextFieldTop(*vc.accountTypeField), form);
    vc.micrNumberField = folioFormField(b, "micrNumberField", "MICR Number", nextFieldTop(*vc.payoutMechanismField), form);
    vc.micrNumberField->keyboardType = ui::KeyboardType::NumberPad;
    vc.accountNumberField = folioFormField(b, "accountNumberField", "Account Number", nextFieldTop(*vc.micrNumberField), form);
    vc.accountNumberField->keyboardType = ui::KeyboardType::NumberPad;
    vc.verifyAccountNumberField = folioFormField(b, "verifyAccountNumberField", "Verify Account Number", nextFieldTop(*vc.accountNumberField), form);
    vc.verifyAccountNumberField->keyboardType = ui::KeyboardType::NumberPad;
    vc.ifscCodeField = folioFormField(b, "ifscCodeField", "IFSC Code", nextFieldTop(*vc.verifyAccountNumberField), form);
    vc.branchNameField = folioFormField(b, "branchNameField", "Branch Name", nextFieldTop(*vc.ifscCodeField), form);
    vc.branchLocationField = folioFormField(b, "branchLocationField", "Branch Location", nextFieldTop(*vc.branchNameField), form);
    // Taken from the last field's outlet, past the space kept for its warning, so a warning on the
    // branch location does not cover the heading.
    double leafTop = belowWarningRoom(*vc.branchLocationField);
    auto* heading = b.add<GridHeadingLabel>("chequeLeafHeading", { 24, leafTop, width - 48, 30 }, form);
    heading->setText("Cheque Leaf (tap to add a photo)");
    // The heading is 30 high, which leaves 10 points before the picture.
    double photoTop = leafTop + 40;
    vc.chequeLeafImageView = b.add<ui::ImageView>("chequeLeafImageView", { 24, photoTop, width - 48, 150 }, form);
    // A white level of 235/255, about 0.92, gives a light grey box that marks the picture's place
    // on the white page while it is empty.
    vc.chequeLeafImageView->setBackgroundColor(ui::Color::white(235.0 / 255, 1));
    vc.chequeLeafImageView->setContentMode(ui::ContentMode::ScaleAspectFit);
    // Over the empty box: a camera and what to do; the screen hides it once a picture shows.
    vc.chequeLeafPlaceholder = b.add<ui::View>("chequeLeafPlaceholder", { 24, photoTop, width - 48, 150 }, form);
    // It lies over the image view with the same frame, so it must not take touches, or taps meant
    // for the picture would end here.
    vc.chequeLeafPlaceholder->setUserInteractionEnabled(false);
    // Centred in the box: at 375 the box is 327 wide, so the 40-point camera starts at 143.5.
    // Coordinates here are the placeholder's own, so hiding it takes the camera and caption along.
    auto* camera = b.add<ui::ImageView>("chequeLeafCamera", { (width - 48) / 2 - 20, 36, 40, 40 }, vc.chequeLeafPlaceholder);
    camera->setImage(ui::Image::named("ic_camera"));
    camera->setContentMode(ui::ContentMode::ScaleAspectFit);
    auto* caption = b.add<LightContentLabel>("chequeLeafCaption", { 8, 84, width - 64, 40 }, vc.chequeLeafPlaceholder);
    caption->setText("Add a photo of a cancelled cheque");
    caption->setTextAlignment(ui::TextAlignment::Center);
    caption->setNumberOfLines(2);
    // The picture ends at photoTop + 150 and this row starts below it. The label and Retry differ
    // in height but share a centre line at photoTop + 175, and both start hidden.
    vc.imageUploadStatusLabel = b.add<ui::Label>("imageUploadStatusLabel", { 24, photoTop + 160, 200, 30 }, form);
    vc.imageUploadStatusLabel->setHidden(true);
    vc.retryButton = scenes::textButton(b, "retryButton", "Retry", { width - 104, photoTop + 156, 80, 38 }, form);
    vc.retryButton->setHidden(true);
    vc.retryButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.retryAction(); });
    // The upload's status row gives up its place while hidden (the screen closes the form up).
    scenes::endContentAtLowestRow(*form);
}

}

// Takes the name and step counter's 56 points off the wizard's page height, so 500 becomes 444.
// Pages that size themselves to the bottom bar go through this one place.
double folioPageHeight(ui::SceneBuilder& b)
{
    return wizardPageHeight(b) - folioTitleHeight;
}

ui::TableView* folioEntryList(ui::SceneBuilder& b)
{
    // The Yes and No buttons end at 76 + 44 = 120, so the list starts 20 points below them. The
    // same 140 is taken off the height, which keeps the list's foot at the page's end.
    auto* list = b.add<ui::TableView>("tableView", { 0, 140, scenes::widthOf(b), folioPageHeight(b) - 140 });
    list->separatorInset = { 0, 24, 0, 24 };
    return list;
}

// Measures the parent if one is given and the scene otherwise, then takes off 24 points on each
// side. The width is read once, at this call, so a parent must already have its final frame. The
// caller sets the top itself, usually from nextFieldTop.
CustomTextField* folioFormField(ui::SceneBuilder& b, std::string name, std::string placeholder, double y, ui::View* parent)
{
    double width = (parent ? parent->bounds().width() : scenes::widthOf(b)) - 48;
    auto* field = b.add<CustomTextField>(std::move(name), { 24, y, width, 40 }, parent);
    field->setPlaceholder(std::move(placeholder));
    return field;
}

// Adds the three scenes to a storyboard the caller owns.
void addFolioNomineeBankScenes(ui::Storyboard& board)
{
    board.scene<NomineeViewController>("NomineeViewController", layoutNomineePage);
    board.scene<AddNomineeViewController>("AddNomineeViewController", layoutAddNominee);
    board.scene<BankDetailsViewController>("BankDetailsViewController", layoutBankDetails);
}

}
