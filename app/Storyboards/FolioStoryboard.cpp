// The "Folio" storyboard: its scenes and their outlets.
#include "app/Storyboards/Storyboards.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/PageHeadingLabel.h"
#include "app/CustomViews/TitleLabel.h"
#include "app/CustomViews/WhiteButton.h"
#include "app/Modules/FolioCreation/View/FolioCreationPageViewController.h"
#include "app/Modules/FolioCreation/View/FolioCreationViewController.h"
#include "app/Storyboards/FolioNomineeBankScenes.h"
#include "app/Storyboards/FolioReviewScenes.h"
#include "app/Storyboards/MinimalScenes.h"
#include "app/Storyboards/SceneParts.h"
#include "app/Storyboards/SheetBarScene.h"
#include "app/Storyboards/WizardScene.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/Modules/FolioCreation/View/MakeFirstInvestmentViewController.h"
#include "app/Storyboards/FormSceneParts.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/BalckTextButton.h"
#include "app/CustomViews/GreyButton.h"
#include "app/Modules/FolioCreation/View/AddTaxResidencyViewController.h"
#include "app/Modules/FolioCreation/View/FatcaDetailViewController.h"
#include "app/Modules/FolioCreation/View/IncomeDetailsViewController.h"
#include "app/Modules/FolioCreation/View/TaxResidencyTableViewCell.h"
#include "app/Modules/FolioCreation/View/TaxResidencyViewController.h"
#include "platform/ui/StoryboardSegue.h"
#include "app/Modules/MappedFolios/View/FolioTableViewCell.h"
#include "app/Modules/MappedFolios/View/MappedFoliosViewController.h"
#include "app/Modules/PageContainer/View/PageViewController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/SceneBuilder.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Window.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TableView.h"

namespace plenwick {

namespace {

// The mapped folios' prototype row "FolioCell", as wide as the list: the table lays a row at
// its own width but leaves the row's views where the nib put them.
std::shared_ptr<ui::TableViewCell> makeFolioCell(double width)
{
    // The row is built the way a nib would load: make the cell, size it, add its views under the
    // content view, keep the label as an outlet, then finish. The label runs from 6 to 46 of the
    // 52 points, which leaves 6 above and below it.
    auto cell = std::make_shared<FolioTableViewCell>(ui::Coder { "FolioCell" });
    cell->setFrame({ 0, 0, width, 52 });
    ui::SceneBuilder b(*cell, nullptr);
    cell->folioLabel = b.add<TitleLabel>("folioLabel", { scenes::margin, 6, width - 2 * scenes::margin, 40 }, cell->contentView());
    b.finish();
    // Called last, once folioLabel is set, because awakeFromNib is the point where a cell may
    // start to use its outlets.
    cell->awakeFromNib();
    return cell;
}

// Lays the page from both ends: the name and subtitle are placed down from the top, the buttons up
// from the bottom, and the list takes the height that is left. The name label gets no text here;
// it is kept as an outlet for the controller to fill.
void layoutMappedFolios(MappedFoliosViewController& vc, ui::SceneBuilder& b)
{
    double width = scenes::widthOf(b);
    double inner = scenes::contentWidth(b);
    double height = scenes::heightOf(b);
    b.root().setBackgroundColor(ui::Color::white());
    vc.investorNameLabel = b.add<PageHeadingLabel>("investorNameLabel", { scenes::margin, 60, inner, 40 });
    auto* subtitle = b.add<ui::Label>("subtitleLabel", { scenes::margin, 104, inner, 40 });
    subtitle->setText("These folios are mapped to your user ID.");
    subtitle->setNumberOfLines(2);
    subtitle->setTextColor(AppColors::grey);
    // Logout and Next side by side at the foot; the list scrolls in what lies between.
    double buttons = height - 72;
    // The list stops 16 points above the buttons. On a scene 667 points high the buttons start at
    // 595, so the list runs from 160 to 579 and is 419 high.
    double list = 160;
    vc.tableView = b.add<ui::TableView>("tableView", { 0, list, width, buttons - 16 - list });
    // Has to equal the height makeFolioCell gives the cell, since the label inside is placed for
    // 52 points and is not moved for another row height.
    vc.tableView->rowHeight = 52;
    vc.tableView->allowsSelection = false;
    // The width is captured by value: the table can ask for a cell long after this function has
    // returned and its locals are gone.
    vc.tableView->registerCell("FolioCell", [width] { return makeFolioCell(width); });
    // Two halves and a gap of 16 fill the inner width. Logout is placed from the left margin and
    // Next from the right one, so the gap falls between them.
    double half = (inner - 16) / 2;
    vc.logoutButton = scenes::textButton(b, "logoutButton", "Logout", { scenes::margin, buttons, half, 48 }, nullptr, AppColors::blue);
    // The handlers in these layouts hold the controller by reference and take no share in its
    // ownership, so they may run only while the controller is alive.
    vc.logoutButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.logoutAction(); });
    // Next waits for a list: grey and deaf to touches until one arrives.
    vc.nextButton = scenes::textButton(b, "nextButton", "Next", { width - scenes::margin - half, buttons, half, 48 }, nullptr, AppColors::grey);
    // The grey colour and the touch switch are two separate settings. Code that turns Next on has
    // to change both, or the button looks one way and behaves the other.
    vc.nextButton->setUserInteractionEnabled(false);
    vc.nextButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.nextAction(); });
}

// Puts the choice of holder at the top and the two actions at the foot. Proceed carries no choice
// of its own: it only calls the controller, which has to know by then which of the two buttons is
// chosen.
void layoutFolioCreation(FolioCreationViewController& vc, ui::SceneBuilder& b)
{
    b.root().setBackgroundColor(ui::Color::white());
    double inner = scenes::widthOf(b) - 48;
    auto* heading = b.add<PageHeadingLabel>("titleLabel", { 24, 60, inner, 40 });
    heading->setText("Create a Folio");
    auto* subtitle = b.add<ui::Label>("subtitleLabel", { 24, 104, inner, 40 });
    subtitle->setText("Whom is the new folio for?");
    subtitle->setTextColor(AppColors::grey);
    vc.selfButton = b.add<WhiteButton>("selfButton", { 24, 170, inner, 48 });
    // The choice reads as a radio pair: "●" marks the chosen one.
    vc.selfButton->setTitle("○  Self", ui::ControlState::Normal);
    vc.selfButton->setTitle("●  Self", ui::ControlState::Selected);
    // One of the pair starts out chosen, so that Proceed has an answer even if neither button is
    // touched. The mark is part of the title for each state, so changing the selected flag is
    // enough to change the mark.
    vc.selfButton->setSelected(true);
    // Both buttons share one action and pass themselves to it, which is how it tells them apart.
    // Setting one button selected does not clear the other here, so the pair relies on that action
    // to keep a single choice.
    vc.selfButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.selfMinorAction(vc.selfButton); });
    vc.minorButton = b.add<WhiteButton>("minorButton", { 24, 234, inner, 48 });
    vc.minorButton->setTitle("○  Minor", ui::ControlState::Normal);
    vc.minorButton->setTitle("●  Minor", ui::ControlState::Selected);
    vc.minorButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.selfMinorAction(vc.minorButton); });
    double height = scenes::heightOf(b);
    // Placed from the bottom edge: Proceed ends 80 points above it and Logout starts 72 above it,
    // which leaves 8 between them and 24 under Logout.
    auto* proceed = b.add<BlueButton>("proceedButton", { 24, height - 128, scenes::widthOf(b) - 48, 48 });
    proceed->setTitle("Proceed", ui::ControlState::Normal);
    proceed->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.proceedAction(); });
    auto* logout = scenes::textButton(b, "logoutButton", "Logout", { 24, height - 72, scenes::widthOf(b) - 48, 48 }, nullptr, AppColors::blue);
    logout->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.logoutAction(); });
}

/// A folio page's form, scrolling where the phone is too short for it; its content ends at its
/// lowest row once the rows are laid.
ui::ScrollView* folioForm(ui::SceneBuilder& b)
{
    // The height comes from folioPageHeight and not from the whole scene, because the page shares
    // the screen with the wizard's own bars. The form is returned so that the caller can pass it
    // as the parent of its rows.
    double width = scenes::widthOf(b);
    auto* form = b.add<ui::ScrollView>("formScrollView", { 0, 0, width, folioPageHeight(b) });
    // A number pad has no return key, so dragging the form gives the user a way to put the
    // keyboard away.
    form->keyboardDismissMode = ui::KeyboardDismissMode::OnDrag;
    return form;
}

// Stacks the rows from the top, each one placed from the frame of the row before it. The order of
// the calls therefore matters: a field has to exist before the next can be placed under it, and a
// new row moves those that follow.
void layoutIncomeDetails(IncomeDetailsViewController& vc, ui::SceneBuilder& b)
{
    b.root().setBackgroundColor(ui::Color::white());
    auto* form = folioForm(b);
    vc.taxStatusField = folioFormField(b, "taxStatusField", "Tax Status", 30, form);
    // Each field keeps its warning's room: nothing below moves as a warning comes and goes.
    vc.occupationField = folioFormField(b, "occupationField", "Occupation", nextFieldTop(*vc.taxStatusField), form);
    vc.grossAnnualIncomeField = folioFormField(b, "grossAnnualIncomeField", "Gross Annual Income", nextFieldTop(*vc.occupationField), form);
    // "OR" stands apart from the caption that floats 12 points over a filled net worth.
    double either = belowWarningRoom(*vc.grossAnnualIncomeField);
    auto* orLabel = b.add<ui::Label>("orLabel", { 24, either, scenes::widthOf(b) - 48, 24 }, form);
    orLabel->setText("OR");
    orLabel->setTextColor(AppColors::grey);
    // "OR" is 24 points high and the field starts 50 below the label's top, so 26 points lie
    // between them, enough for the caption that floats over the field.
    vc.netWorthField = folioFormField(b, "netWorthField", "Net Worth (in Rupees)", either + 50, form);
    vc.netWorthField->keyboardType = ui::KeyboardType::NumberPad;
    vc.netWorthDateField = folioFormField(b, "netWorthDateField", "Net Worth as on Date", nextFieldTop(*vc.netWorthField), form);
    // Comes after the last row because it measures the rows already in the form. If the lowest one
    // ends at 400, the content is 424 high; a row added later would not be counted.
    scenes::endContentAtLowestRow(*form);
}

// Shows one question with three answers, then three fields, in one of two sets of measures picked
// by the height of the page. Nothing is laid out again later, so the choice made here holds for
// the life of the scene.
void layoutFatcaDetail(FatcaDetailViewController& vc, ui::SceneBuilder& b)
{
    b.root().setBackgroundColor(ui::Color::white());
    double inner = scenes::widthOf(b) - 48;
    // A short phone gets a tighter page, so that the answers and all three fields, each with
    // its warning's room, show above the bar without scrolling.
    bool compact = folioPageHeight(b) < 420;
    // The two sets have to be changed together. Compact: the question ends at 48, the answers
    // start at 50, 78 and 106 and end at 134, and the field starts at 150. Otherwise: the question
    // ends at 64, the answers start at 70, 110 and 150 and end at 186, and the field starts at
    // 220. A page of exactly 420 points takes the roomier set.
    double questionTop = compact ? 4 : 20;
    double choiceTop = compact ? 50 : 70;
    double choiceStep = compact ? 28 : 40;
    double choiceHeight = compact ? 28 : 36;
    // The first field's caption floats 12 points over it: clear of the last answer.
    double fieldTop = compact ? 150 : 220;
    auto* form = folioForm(b);
    auto* question = b.add<ui::Label>("pepLabel", { 24, questionTop, inner, 44 }, form);
    question->setText("Are you a politically exposed person?");
    question->setNumberOfLines(2);
    // A radio list under the question: each choice shows its mark, "●" on the chosen one.
    auto pep = [&b, &vc, form, inner, choiceHeight](std::string name, std::string const& title, double y) {
        auto* button = b.add<BalckTextButton>(std::move(name), { 24, y, inner, choiceHeight }, form);
        button->setTitle("○  " + title, ui::ControlState::Normal);
        button->setTitle("●  " + title, ui::ControlState::Selected);
        // Marks in one column under the question, whatever the answers' lengths.
        button->contentHorizontalAlignment = ui::ContentHorizontalAlignment::Left;
        button->titleLabel()->setTextAlignment(ui::TextAlignment::Left);
        // The button pointer is copied into the handler because the local is gone once pep
        // returns. Passing it on lets a single action serve all three answers.
        button->addTarget(ui::ControlEvent::TouchUpInside, [&vc, button] { vc.pepAction(button); });
        return button;
    };
    // Unlike Self on the first page, no answer is selected here, so all three open with the empty
    // mark and the user has to pick one.
    vc.politicallyExposedButton = pep("politicallyExposedButton", "Politically exposed person", choiceTop);
    vc.relatedToPoliticallyExposedButton
        = pep("relatedToPoliticallyExposedButton", "Related to a politically exposed person", choiceTop + choiceStep);
    vc.noneButton = pep("noneButton", "None of these", choiceTop + 2 * choiceStep);
    vc.countryTextField = folioFormField(b, "countryTextField", "Country of Birth", fieldTop, form);
    // Each field keeps its warning's room: nothing below moves as a warning comes and goes.
    vc.cityTextField = folioFormField(b, "cityTextField", "City of Birth", nextFieldTop(*vc.countryTextField), form);
    vc.addressTextField = folioFormField(b, "addressTextField", "Address Type", nextFieldTop(*vc.cityTextField), form);
    scenes::endContentAtLowestRow(*form);
}

// The tax residency list's prototype row "TaxResidencyCell".
std::shared_ptr<ui::TableViewCell> makeTaxResidencyCell()
{
    // Takes no arguments, so it can be registered with the table as it stands. The cell is filled
    // first and woken last, as its title outlet has to be in place by then.
    auto cell = std::make_shared<TaxResidencyTableViewCell>(ui::Coder { "TaxResidencyCell" });
    // Prototype rows have no scene to measure: they span the phone's width.
    double width = ui::Window::mainScreenBounds().width();
    cell->setFrame({ 0, 0, width, 68 });
    ui::SceneBuilder b(*cell, nullptr);
    // Measured from the right edge so that the title takes up any extra width. At 375 points the
    // title runs from 24 to 251, Edit from 259 to 303 and Delete from 307 to 351, which leaves the
    // 24 point margin.
    cell->titleLabel = b.add<TitleLabel>("titleLabel", { 24, 14, width - 148, 40 }, cell->contentView());
    auto* edit = b.add<ui::Button>("editButton", { width - 116, 14, 44, 40 }, cell->contentView());
    edit->setTitle("Edit", ui::ControlState::Normal);
    edit->setTitleColor(AppColors::blue, ui::ControlState::Normal);
    // The handler gets a plain pointer. A shared one would make the cell's own button keep the
    // cell alive, and neither would ever be freed.
    edit->addTarget(ui::ControlEvent::TouchUpInside, [raw = cell.get()] { raw->editAction(); });
    auto* remove = b.add<ui::Button>("deleteButton", { width - 68, 14, 44, 40 }, cell->contentView());
    remove->setTitle("Delete", ui::ControlState::Normal);
    remove->setTitleColor(AppColors::blue, ui::ControlState::Normal);
    remove->addTarget(ui::ControlEvent::TouchUpInside, [raw = cell.get()] { raw->deleteAction(); });
    b.finish();
    cell->awakeFromNib();
    return cell;
}

// Offers several ways to the same sheet: Yes, the button in the empty block and the one in the
// table's footer all call addTaxResidencyAction. Only No goes elsewhere, to notPayingAction.
void layoutTaxResidencyPage(TaxResidencyViewController& vc, ui::SceneBuilder& b)
{
    b.root().setBackgroundColor(ui::Color::white());
    double width = scenes::widthOf(b);
    double inner = width - 48;
    // Two halves and a gap of 17 fill the inner width. At 375 points inner is 327 and half is 155,
    // so Yes spans 24 to 179 and No spans 196 to 351.
    double half = (inner - 17) / 2;
    auto* question = b.add<ui::Label>("questionLabel", { 24, 20, inner, 44 });
    question->setText("Are you a tax resident of any country other than India?");
    question->setNumberOfLines(2);
    vc.yesButton = b.add<GreyButton>("yesButton", { 24, 76, half, 44 });
    vc.yesButton->setTitle("Yes", ui::ControlState::Normal);
    vc.yesButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.addTaxResidencyAction(); });
    vc.noButton = b.add<BlueButton>("noButton", { 24 + half + 17, 76, half, 44 });
    vc.noButton->setTitle("No", ui::ControlState::Normal);
    vc.noButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.notPayingAction(); });
    // The label and button inside are placed relative to this container, hence their x of 0.
    // Moving or hiding the container takes both along.
    vc.addTaxContainerView = b.add<ui::View>("addTaxContainerView", { 24, 140, inner, 120 });
    auto* empty = b.add<ui::Label>("emptyLabel", { 0, 0, inner, 60 }, vc.addTaxContainerView);
    empty->setText("No tax residency added yet.");
    empty->setTextColor(AppColors::grey);
    auto* addFirst = b.add<ui::Button>("addFirstButton", { 0, 64, inner, 44 }, vc.addTaxContainerView);
    addFirst->setTitle("+ Add Tax Residency", ui::ControlState::Normal);
    addFirst->setTitleColor(AppColors::blue, ui::ControlState::Normal);
    addFirst->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.addTaxResidencyAction(); });
    vc.tableView = folioEntryList(b);
    vc.tableView->registerCell("TaxResidencyCell", makeTaxResidencyCell);
    // The footer belongs to the table, not the scene: built apart and held by the page.
    vc.footerView = std::make_shared<ui::View>(ui::Rect { 0, 0, width, 85 });
    // Names are set by hand here because these two views do not pass through the builder, which
    // takes a name for each view it adds.
    vc.footerView->name = "footerView";
    auto addMore = std::make_shared<ui::Button>(ui::Rect { 24, 20, inner, 44 });
    addMore->name = "addMoreButton";
    addMore->setTitle("+ Add Another", ui::ControlState::Normal);
    addMore->setTitleColor(AppColors::blue, ui::ControlState::Normal);
    addMore->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.addTaxResidencyAction(); });
    // The footer has to hold the button, since the local pointer ends with this function. The
    // button spans 20 to 64 of the footer's 85 points.
    vc.footerView->addSubview(addMore);
    // The destination has to match the identifier under which registerFolioStoryboard adds the
    // sheet's scene; it is a plain string, so the compiler does not notice a mismatch.
    b.segue({ .identifier = "AddTaxResidency",
        .destination = "AddTaxResidencyViewController",
        .kind = ui::SegueKind::Present,
        .presentationStyle = ui::ModalPresentationStyle::FullScreen });
}

// Lays a bar with Cancel and Done over three fields. The fields are given no parent form, so they
// sit straight on the scene and do not scroll.
void layoutAddTaxResidency(AddTaxResidencyViewController& vc, ui::SceneBuilder& b)
{
    b.root().setBackgroundColor(ui::Color::white());
    auto bar = layoutSheetBar(b, "navHeaderView", "headerLabel", "", { "cancelButton", "Cancel", [&vc] { vc.cancelAction(); } },
        { "doneButton", "Done", [&vc] { vc.doneAction(); } });
    // The title and Done are kept as outlets so that the controller can change them later. Cancel
    // needs nothing beyond its handler.
    vc.headerLabel = bar.title;
    vc.doneButton = bar.right;
    // The first field's floating caption keeps clear of the bar.
    double top = scenes::headerHeight + 36;
    vc.countryTextField = folioFormField(b, "countryTextField", "Country", top);
    // Each field keeps its warning's room: nothing below moves as a warning comes and goes.
    vc.taxIdTypeTextField = folioFormField(b, "taxIdTypeTextField", "Tax Identification Type", nextFieldTop(*vc.countryTextField));
    vc.taxIdNumberTextField = folioFormField(b, "taxIdNumberTextField", "Tax Identification Number", nextFieldTop(*vc.taxIdTypeTextField));
}

}

// The transaction wizards' scene with the investor's name and the step counter under the header,
// and Logout where Home stands (only one of them shows).
static void layoutFolioWizard(FolioCreationPageViewController& vc, ui::SceneBuilder& b)
{
    // Has to run first: it creates navHeaderView, which the code below searches, adds to and
    // measures.
    layoutWizardScene(vc, b, "New Folio");
    double width = scenes::widthOf(b);
    for (auto const& child : vc.navHeaderView->subviews()) {
        // The shared layout hands back no pointer to Home, so it is found by name among the
        // header's direct children. If that name changes there, homeButton is simply never set; a
        // view of that name that is not a button gives null.
        if (child->name == "homeButton")
            vc.homeButton = dynamic_cast<ui::Button*>(child.get());
    }
    vc.logoutButton = b.add<ui::Button>("logoutButton", { width - 80, 44, 72, 44 }, vc.navHeaderView);
    vc.logoutButton->setTitle("Logout", ui::ControlState::Normal);
    vc.logoutButton->setTitleColor(ui::Color::white(), ui::ControlState::Normal);
    // Home and Logout occupy the same place, so one starts hidden. Whoever shows Logout has to
    // hide Home in the same step.
    vc.logoutButton->setHidden(true);
    double top = vc.navHeaderView->frame().height();
    vc.titleView = b.add<ui::View>("titleView", { 0, top, width, folioTitleHeight });
    vc.titleView->setBackgroundColor(ui::Color::white());
    // The two labels share the row without touching. At 375 points the name spans 16 to 271 and
    // the counter 275 to 359.
    vc.nameLabel = b.add<ui::Label>("nameLabel", { 16, 6, width - 120, 44 }, vc.titleView);
    vc.nameLabel->setNumberOfLines(2);
    vc.stepsLabel = b.add<ui::Label>("stepsLabel", { width - 100, 6, 84, 44 }, vc.titleView);
    vc.stepsLabel->setTextAlignment(ui::TextAlignment::Right);
}

// The folio number is only known at run time, so its label is left without text and kept as an
// outlet. The three buttons are locals because their handlers are all the controller needs from
// them.
static void layoutFirstInvestment(MakeFirstInvestmentViewController& vc, ui::SceneBuilder& b)
{
    b.root().setBackgroundColor(ui::Color::white());
    double width = scenes::widthOf(b);
    double inner = width - 48;
    auto* heading = b.add<PageHeadingLabel>("titleLabel", { 24, 80, inner, 60 });
    heading->setNumberOfLines(2);
    heading->setText("Your folio has been created");
    vc.folioNumberLabel = b.add<DarkContentLabel>("folioNumberLabel", { 24, 150, inner, 32 });
    auto* ask = b.add<ui::Label>("subtitleLabel", { 24, 196, inner, 40 });
    ask->setNumberOfLines(2);
    ask->setText("Make your first investment in it");
    ask->setTextColor(AppColors::grey);
    auto* sip = b.add<BlueButton>("sipButton", { 24, 256, inner, 48 });
    sip->setTitle("Start a SIP", ui::ControlState::Normal);
    sip->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.sipButtonTapped(); });
    auto* purchase = b.add<WhiteButton>("purchaseButton", { 24, 320, inner, 48 });
    purchase->setTitle("Make a Purchase", ui::ControlState::Normal);
    purchase->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.purchaseButtonTapped(); });
    auto* home = scenes::textButton(b, "homeButton", "Home", { 24, scenes::heightOf(b) - 72, inner, 48 }, nullptr, AppColors::blue);
    home->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.homeButtonTapped(); });
}

// Ties each scene identifier to a controller type and the function that lays it out. The type in
// the angle brackets has to fit the layout's first parameter, and the identifier is what segues
// and other callers use to find the scene.
void registerFolioStoryboard()
{
    auto& board = ui::Storyboard::define("Folio");
    // The page container has no views of its own to lay out, so it gets a configure step with its
    // two paging settings in place of a layout function.
    board.scene<PageViewController>("PageViewController").configure<PageViewController>([](PageViewController& pages) {
        pages.setTransitionStyle(ui::PageViewControllerTransitionStyle::Scroll);
        pages.setNavigationOrientation(ui::PageViewControllerNavigationOrientation::Horizontal);
    });
    board.scene<FolioCreationViewController>("FolioCreationViewController", layoutFolioCreation);
    board.scene<FolioCreationPageViewController>("FolioCreationPageViewController", layoutFolioWizard);
    board.scene<MakeFirstInvestmentViewController>("MakeFirstInvestmentViewController", layoutFirstInvestment);
    board.scene<IncomeDetailsViewController>("IncomeDetailsViewController", layoutIncomeDetails);
    board.scene<FatcaDetailViewController>("FatcaDetailViewController", layoutFatcaDetail);
    board.scene<TaxResidencyViewController>("TaxResidencyViewController", layoutTaxResidencyPage);
    board.scene<AddTaxResidencyViewController>("AddTaxResidencyViewController", layoutAddTaxResidency);
    board.scene<MappedFoliosViewController>("MappedFoliosViewController", layoutMappedFolios);
    // These two calls add to the same board, so their identifiers have to differ from those above
    // and from each other.
    addFolioNomineeBankScenes(board);
    addFolioReviewScenes(board);
}

}
