// The folio review: the summary rows of the five wizard pages above Save (or Logout) and Submit.
#include "app/Storyboards/FolioReviewScenes.h"

#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/BottomView.h"
#include "app/CustomViews/GridHeadingLabel.h"
#include "app/CustomViews/TurquoiseBlueTextButton.h"
#include "app/Modules/FolioCreation/View/Cell/ReviewBankDetailTableViewCell.h"
#include "app/Modules/FolioCreation/View/Cell/ReviewIncomeDetailTableViewCell.h"
#include "app/Modules/FolioCreation/View/Cell/ReviewNomineeDetailTableViewCell.h"
#include "app/Modules/FolioCreation/View/Cell/ReviewPEPandFATCATableViewCell.h"
#include "app/Modules/FolioCreation/View/Cell/ReviewTaxReidencyTableViewCell.h"
#include "app/Modules/FolioCreation/View/ReviewFolioViewController.h"
#include "app/Storyboards/FormSceneParts.h"
#include "app/Storyboards/ReviewCellParts.h"
#include "app/Storyboards/WizardScene.h"
#include "app/Storyboards/ReviewTable.h"
#include "platform/ui/Nib.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TableView.h"

namespace plenwick {

namespace {

using namespace reviewCells;

// Builds the folio review: a cell for each wizard section, and the screen that holds them in a
// table above its buttons. The cells share one path: headedColumn adds the title and an empty
// stack, addRows fills it from a table of names, texts and outlet members, and endColumn closes it
// after the last row. Rows given a view outlet can be hidden by their cell. addFolioReviewScenes
// registers the cells as nibs and the screen as a scene.
constexpr double headingHeight = 32;

/// The cell's heading and, below it, its column of `rows` rows.
ui::StackView* headedColumn(ui::TableViewCell& cell, ui::SceneBuilder& b, std::string const& title, int rows)
{
    auto* heading = b.add<GridHeadingLabel>("headingLabel", { 16, 8, rowWidth(), 24 }, cell.contentView());
    heading->setText(title);
    // The column starts at 8 + 32 = 40; the heading ends at 32, so 8 points stand between them.
    return column(cell, b, rows, 8 + headingHeight);
}

/// A group of rows in the column that shows or hides as one.
ui::StackView* rowGroup(ui::SceneBuilder& b, ui::StackView* column, std::string const& name, int rows)
{
    // Room for the rows and the gaps between them, with no gap after the last: for two rows of 24
    // points it is 2 * 28 - 4 = 52. The 4 is the spacing set below, so the two must change
    // together.
    auto* group = b.add<ui::StackView>(name, { 0, 0, rowWidth(), rows * (rowHeight + 4) - 4 }, column);
    group->setAxis(ui::LayoutAxis::Vertical);
    group->setSpacing(4);
    // Being a child of the column is not enough for a stack view to place it; the group must also
    // join the arranged views. shared_from_this needs an object already held by a shared pointer,
    // so the group has to be added to the column first.
    column->addArrangedSubview(group->shared_from_this());
    return group;
}

// Fills the income cell. Each entry gives the row's name, the caption's text and name, the value
// label's name and its outlet. The annual income and both net worth rows also pass their row view,
// so the cell can hide those it has no use for; tax status and occupation have no such outlet.
void layoutIncome(ReviewIncomeDetailTableViewCell& cell, ui::SceneBuilder& b)
{
    using C = ReviewIncomeDetailTableViewCell;
    // The row count is given ahead of the rows and must equal the number of entries below, here
    // five.
    auto* rows = headedColumn(cell, b, "Income Details", 5);
    addRows(cell, b, rows, {
        { "taxStatusView", "Tax Status", "taxStatusCaption", "taxStatusLabel", &C::taxStatusLabel },
        { "occupationView", "Occupation", "occupationCaption", "occupationLabel", &C::occupationLabel },
        { "annualIncomeView", "Annual Income", "annualIncomeCaption", "annualIncomeLabel", &C::annualIncomeLabel, &C::annualIncomeView },
        { "netWorthView", "Net Worth", "netWorthCaption", "netWorthLabel", &C::netWorthLabel, &C::netWorthView },
        { "netWorthDateView", "Net Worth as on", "netWorthDateCaption", "netWorthDateLabel", &C::netWorthDateLabel, &C::netWorthDateView },
    });
    // Comes after addRows, once the column has its full set of rows.
    endColumn(b, rows);
}

// Fills the PEP and FATCA cell with four rows. None passes its row view, so the cell holds outlets
// for the values only.
void layoutPepAndFatca(ReviewPEPandFATCATableViewCell& cell, ui::SceneBuilder& b)
{
    using C = ReviewPEPandFATCATableViewCell;
    auto* rows = headedColumn(cell, b, "PEP and FATCA Details", 4);
    addRows(cell, b, rows, {
        { "pepStatusView", "PEP Status", "pepStatusCaption", "pepStatusLabel", &C::pepStatusLabel },
        { "countryView", "Country of Birth", "countryCaption", "countryLabel", &C::countryLabel },
        { "cityView", "City of Birth", "cityCaption", "cityLabel", &C::cityLabel },
        { "addressTypeView", "Address Type", "addressTypeCaption", "addressTypeLabel", &C::addressTypeLabel },
    });
    endColumn(b, rows);
}

void layoutReviewTaxResidencyCell(ReviewTaxReidencyTableViewCell& cell, ui::SceneBuilder& b)
{
    using C = ReviewTaxReidencyTableViewCell;
    auto* rows = headedColumn(cell, b, "Tax Residency Details", 4);
    // Each country has a row outlet, so a residency that was not given can be hidden on its own.
    // The first entry passes one outlet more, for its caption, which lets the cell change that
    // wording; the other captions stay as written here.
    addRows(cell, b, rows, {
        { "taxReidency1View", "Tax Residency Country 1", "taxResidencyTitleLabel1", "taxReidency1Label", &C::taxReidency1Label,
            &C::taxReidency1View, &C::taxResidencyTitleLabel1 },
        { "taxReidency2View", "Tax Residency Country 2", "taxReidency2Caption", "taxReidency2Label", &C::taxReidency2Label, &C::taxReidency2View },
        { "taxReidency3View", "Tax Residency Country 3", "taxReidency3Caption", "taxReidency3Label", &C::taxReidency3Label, &C::taxReidency3View },
        { "taxReidency4View", "Tax Residency Country 4", "taxReidency4Caption", "taxReidency4Label", &C::taxReidency4Label, &C::taxReidency4View },
    });
    endColumn(b, rows);
}

// Fills the nominee cell with three groups of two rows, a name and a proportion. Hiding a group's
// view removes that nominee as a whole, which a flat list of six rows would need two steps for.
void layoutReviewNomineeCell(ReviewNomineeDetailTableViewCell& cell, ui::SceneBuilder& b)
{
    using C = ReviewNomineeDetailTableViewCell;
    // Counts the rows inside the groups, not the groups. With the same 4-point spacing in the
    // column the heights agree: for 24-point rows, three groups of 52 and two gaps make 164, as do
    // six rows at 6 * 28 - 4.
    auto* rows = headedColumn(cell, b, "Nominee Details", 6);
    cell.nominee1View = rowGroup(b, rows, "nominee1View", 2);
    // Rows go into the group, not the column, so the group's outlet must be set first. The nullptr
    // in the name's entry fills the row view's place, because the caption's outlet comes after it
    // in the entry.
    addRows(cell, b, cell.nominee1View, {
        { "nomineeName1View", "First Nominee Name", "nomineeName1TitleLabel1", "nomineeName1Label", &C::nomineeName1Label, nullptr,
            &C::nomineeName1TitleLabel1 },
        { "firstAllocatedProportionView", "Allocated Proportion", "allocation1Caption", "allocation1Label", &C::allocation1Label,
            &C::firstAllocatedProportionView },
    });
    // A second stack in the same column, so it moves up when the group before it is hidden.
    cell.nominee2View = rowGroup(b, rows, "nominee2View", 2);
    addRows(cell, b, cell.nominee2View, {
        { "nomineeName2View", "Second Nominee Name", "nomineeName2Caption", "nomineeName2Label", &C::nomineeName2Label },
        { "allocation2View", "Allocated Proportion", "allocation2Caption", "allocation2Label", &C::allocation2Label },
    });
    cell.nominee3View = rowGroup(b, rows, "nominee3View", 2);
    addRows(cell, b, cell.nominee3View, {
        { "nomineeName3View", "Third Nominee Name", "nomineeName3Caption", "nomineeName3Label", &C::nomineeName3Label },
        { "allocation3View", "Allocated Proportion", "allocation3Caption", "allocation3Label", &C::allocation3Label },
    });
    endColumn(b, rows);
}

// Fills the bank cell with six rows. No row view is kept, so the cell can set the values but has
// no outlet for hiding a single line.
void layoutReviewBankDetailCell(ReviewBankDetailTableViewCell& cell, ui::SceneBuilder& b)
{
    using C = ReviewBankDetailTableViewCell;
    auto* rows = headedColumn(cell, b, "Bank Details", 6);
    addRows(cell, b, rows, {
        { "bankNameView", "Bank Name", "bankNameCaption", "bankNameLabel", &C::bankNameLabel },
        { "accTypeView", "Account Type", "accTypeCaption", "accTypeLabel", &C::accTypeLabel },
        { "payoutMechanismView", "Payout Mechanism", "payoutMechanismCaption", "payoutMechanismLabel", &C::payoutMechanismLabel },
        { "micrNumberView", "MICR Number", "micrNumberCaption", "micrNumerLabel", &C::micrNumerLabel },
        { "accNumberView", "Account Number", "accNumberCaption", "accNumberLabel", &C::accNumberLabel },
        { "ifscView", "IFSC Code", "ifscCaption", "ifscLabel", &C::ifscLabel },
    });
    endColumn(b, rows);
}

// Builds the review screen from its edges inwards: header, bottom bar, then the table between
// them. Save and Logout occupy the same strip of the bar, with Submit below in both cases.
void layoutReviewFolio(ReviewFolioViewController& vc, ui::SceneBuilder& b)
{
    backCancelHeader(b, "Review", [&vc] { vc.previousTapped(); }, [&vc] { vc.cancelTaped(); });
    double width = scenes::widthOf(b);
    // The wizard's bar: white, its shadow over the rows' foot.
    double barHeight = 89;
    // The 89 points are Save's 40, a one-point gap and Submit's 48. On a 667-point screen the bar
    // starts at 578.
    auto* bar = b.add<BottomView>("bottomView", { 0, scenes::heightOf(b) - barHeight, width, barHeight });
    bar->setBackgroundColor(ui::Color::white());
    // Measured from the bar's frame, so the bar must exist first. With its top at 578 the table
    // gets 490 points under the 88-point header.
    vc.tableView = scenes::reviewTable(b, { 0, 88, width, bar->frame().minY() - 88 });
    // Wraps the Save button so that the strip can be hidden as one view. Logout is a child of the
    // bar, not of this view, so hiding it leaves Logout visible.
    vc.saveView = b.add<ui::View>("saveView", { 0, 0, width, 40 }, bar);
    vc.saveButton = b.add<TurquoiseBlueTextButton>("saveButton", { 0, 0, width, 40 }, vc.saveView);
    vc.saveButton->setTitle("Save", ui::ControlState::Normal);
    // Logout takes Save's place in first-login mode.
    vc.logoutButton = b.add<TurquoiseBlueTextButton>("logoutButton", { 0, 0, width, 40 }, bar);
    vc.logoutButton->setTitle("Logout", ui::ControlState::Normal);
    // Starts hidden because it covers the same 40 points as saveView and was added later, so it
    // would lie on top of Save and take its taps. Switching modes means changing both views.
    vc.logoutButton->setHidden(true);
    vc.logoutButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.logoutAction(); });
    vc.submitButton = b.add<BluishTextButton>("submitButton", { 0, 41, width, 48 }, bar);
    vc.submitButton->setTitle("Submit", ui::ControlState::Normal);
}

}

// Only the screen goes into the given storyboard; the five cells go to the nib registry under
// their class names.
void addFolioReviewScenes(ui::Storyboard& board)
{
    ui::Nib::registerView<ReviewIncomeDetailTableViewCell>("ReviewIncomeDetailTableViewCell", layoutIncome);
    ui::Nib::registerView<ReviewPEPandFATCATableViewCell>("ReviewPEPandFATCATableViewCell", layoutPepAndFatca);
    ui::Nib::registerView<ReviewTaxReidencyTableViewCell>("ReviewTaxReidencyTableViewCell", layoutReviewTaxResidencyCell);
    ui::Nib::registerView<ReviewNomineeDetailTableViewCell>("ReviewNomineeDetailTableViewCell", layoutReviewNomineeCell);
    ui::Nib::registerView<ReviewBankDetailTableViewCell>("ReviewBankDetailTableViewCell", layoutReviewBankDetailCell);
    board.scene<ReviewFolioViewController>("ReviewFolioViewController", layoutReviewFolio);
}

}
