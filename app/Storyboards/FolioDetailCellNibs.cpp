// The folio sub-list rows' nibs: a heading over caption-and-value lines, one card per row.
#include "app/Storyboards/Storyboards.h"

#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/CardHeadingLabel.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/CustomViews/LightContentLabel.h"
#include "app/Modules/Profile/View/FolioDetailCell/JointHolderTableViewCell.h"
#include "app/Modules/Profile/View/FolioDetailCell/NomineeDetailTableViewCell.h"
#include "app/Modules/Profile/View/FolioDetailCell/OTMDetailTableViewCell.h"
#include "app/Modules/Profile/View/FolioDetailCell/PayoutBankTableViewCell.h"
#include "app/Modules/Profile/View/FolioDetailCell/RUDDetailTableViewCell.h"
#include "platform/ui/LayoutConstraint.h"
#include "platform/ui/Nib.h"
#include "platform/ui/SceneBuilder.h"
#include "platform/ui/Window.h"

#include <memory>
#include <string>

namespace plenwick {

namespace {

// Lays out the folio detail rows on one shared grid: sizeRow sets the cell's frame, headingLabel
// and valueLine place texts from that width and pass them to the cell, and the per-cell functions
// fill the outlets. sizeRow therefore has to run before the helpers that read the cell's bounds.
// The scheme row has no heading or captions and is placed by hand. Registration at the end ties
// each layout function to its cell's class name.
constexpr double inset = 16;
constexpr double headingTop = 12;
// The heading ends at 12 + 24 = 36, so the first line starts 8 points below it.
constexpr double firstLine = 44;
// Labels are 24 high, which leaves 4 points between lines.
constexpr double lineStep = 28;
constexpr double captionWidth = 140;

/// The screen's width, which the rows span: the table lays a row at its own width but leaves
/// the row's views where the nib put them.
double rowWidth()
{
    return ui::Window::mainScreenBounds().width();
}

/// The row's height for `lines` caption-and-value lines below the heading, plus `extra`, while
/// no text takes more than one line.
void sizeRow(ui::TableViewCell& cell, int lines, double extra = 0)
{
    // For four lines this gives 44 + 4 * 28 + 8 = 164. The line count is passed by hand and must
    // match the number of valueLine calls, or the row ends too early or leaves a blank foot.
    cell.setFrame({ 0, 0, rowWidth(), firstLine + lines * lineStep + extra + 8 });
    cell.selectionStyle = ui::TableViewCellSelectionStyle::None;
}

// Spans the row between the side insets. The width comes from the cell's bounds, so the cell must
// already be sized; the label is also handed to the cell as one of its texts.
CardHeadingLabel* headingLabel(FolioRowCell& cell, ui::SceneBuilder& b, std::string name)
{
    auto* label = b.add<CardHeadingLabel>(std::move(name), { inset, headingTop, cell.bounds().width() - 2 * inset, 24 },
        cell.contentView());
    cell.addText(label);
    return label;
}

/// The value label of caption-and-value line `index`.
DarkContentLabel* valueLine(FolioRowCell& cell, ui::SceneBuilder& b, int index, std::string const& caption,
    std::string name)
{
    double y = firstLine + index * lineStep;
    // The caption's name is built here, before the next label moves the string away; after that
    // move the name can no longer be relied on.
    auto* captionLabel = b.add<LightContentLabel>(name + "Caption", { inset, y, captionWidth, 24 }, cell.contentView());
    captionLabel->setText(caption);
    // Takes what the caption column leaves: at 375 it starts at 16 + 140 + 8 = 164 and is 195
    // wide, ending at the right inset, 359.
    auto* value = b.add<DarkContentLabel>(std::move(name),
        { inset + captionWidth + 8, y, cell.bounds().width() - 2 * inset - captionWidth - 8, 24 }, cell.contentView());
    // Value and caption go to the cell as a pair, so the cell knows which caption stands beside
    // which value.
    cell.addText(value, captionLabel);
    return value;
}

// Makes a button whose width is held by a constraint and hands that constraint back through
// widthConstraint, so the cell can change the width later. The pointer is written without a check
// and must not be null.
BluishTextButton* rowButton(ui::TableViewCell& cell, ui::SceneBuilder& b, std::string name, std::string title,
    ui::Rect frame, ui::Outlet<ui::LayoutConstraint>* widthConstraint)
{
    auto* button = b.add<BluishTextButton>(std::move(name), frame, cell.contentView());
    button->setTitle(std::move(title), ui::ControlState::Normal);
    // No second item and a multiplier of 1, so the constraint simply fixes the width at the
    // constant, which starts out equal to the frame's width.
    auto constraint = std::make_shared<ui::LayoutConstraint>(button, ui::LayoutAttribute::Width, ui::LayoutRelation::Equal,
        nullptr, ui::LayoutAttribute::NotAnAttribute, 1, frame.size.width);
    *widthConstraint = constraint.get();
    // Ownership passes to the button here, leaving the local pointer empty. That is why the outlet
    // is filled with the raw pointer first; it stays valid only as long as something keeps the
    // constraint.
    button->addConstraint(std::move(constraint));
    return button;
}

void layoutPayoutBank(PayoutBankTableViewCell& cell, ui::SceneBuilder& b)
{
    // The extra 40 is the button strip under the seven lines. The row is 44 + 196 + 40 + 8 = 288
    // high, and the buttons run from 244 to 276.
    sizeRow(cell, 7, 40);
    cell.bankName = headingLabel(cell, b, "bankName");
    cell.accountType = valueLine(cell, b, 0, "Account Type", "accountType");
    cell.accountNumber = valueLine(cell, b, 1, "Account Number", "accountNumber");
    cell.branchName = valueLine(cell, b, 2, "Branch Name", "branchName");
    cell.branchLocation = valueLine(cell, b, 3, "Branch Location", "branchLocation");
    cell.ifsc = valueLine(cell, b, 4, "IFSC", "ifsc");
    cell.payoutMechanism = valueLine(cell, b, 5, "Payout Mechanism", "payoutMechanism");
    cell.micrNumber = valueLine(cell, b, 6, "MICR Number", "micrNumber");
    double width = cell.bounds().width();
    double y = firstLine + 7 * lineStep + 4;
    cell.changeButton = rowButton(cell, b, "changeButton", "Change Payout", { width - inset - 120, y, 120, 32 },
        &cell.changeWidthConstraint);
    // Placed from the right edge, past the Change button and an 8-point gap: at 375, Update runs
    // from 127 to 231 and Change from 239 to 359.
    cell.updateButton = rowButton(cell, b, "updateButton", "Update IFSC", { width - inset - 120 - 8 - 104, y, 104, 32 },
        &cell.updateWidthConstraint);
    // The buttons' tops assume one-line texts, so both are named to the cell as standing below
    // them. A further view under the lines would need the same call.
    cell.addBelowTexts(cell.updateButton);
    cell.addBelowTexts(cell.changeButton);
    // The handlers hold the cell by reference, so they may run only while the cell exists.
    cell.updateButton->addTarget(ui::ControlEvent::TouchUpInside, [&cell] { cell.updateTapped(); });
    cell.changeButton->addTarget(ui::ControlEvent::TouchUpInside, [&cell] { cell.changeTapped(); });
}

void layoutNomineeDetailCell(NomineeDetailTableViewCell& cell, ui::SceneBuilder& b)
{
    sizeRow(cell, 4);
    cell.nomineeNameLabel = headingLabel(cell, b, "nomineeNameLabel");
    cell.relationshipLabel = valueLine(cell, b, 0, "Relationship", "relationshipLabel");
    cell.propotionLabel = valueLine(cell, b, 1, "Proportion (%)", "propotionLabel");
    cell.dobLabel = valueLine(cell, b, 2, "Date of Birth", "dobLabel");
    cell.addressLabel = valueLine(cell, b, 3, "Address", "addressLabel");
}

void layoutOTM(OTMDetailTableViewCell& cell, ui::SceneBuilder& b)
{
    // Eight lines, numbered 0 to 7 below, make the row 44 + 224 + 8 = 276 high.
    sizeRow(cell, 8);
    cell.nameLabel = headingLabel(cell, b, "nameLabel");
    cell.bankName = valueLine(cell, b, 0, "Bank Name", "bankName");
    cell.accountType = valueLine(cell, b, 1, "Account Type", "accountType");
    cell.accountNumber = valueLine(cell, b, 2, "Account Number", "accountNumber");
    cell.registrationDate = valueLine(cell, b, 3, "Registration Date", "registrationDate");
    cell.otmStartDate = valueLine(cell, b, 4, "Start Date", "otmStartDate");
    cell.otmExpiryDate = valueLine(cell, b, 5, "Expiry Date", "otmExpiryDate");
    cell.otmAmount = valueLine(cell, b, 6, "Maximum Amount", "otmAmount");
    cell.umrNumber = valueLine(cell, b, 7, "UMRN", "umrNumber");
}

void layoutJointHolder(JointHolderTableViewCell& cell, ui::SceneBuilder& b)
{
    sizeRow(cell, 4);
    cell.nameLabel = headingLabel(cell, b, "nameLabel");
    cell.dobLabel = valueLine(cell, b, 0, "Date of Birth", "dobLabel");
    cell.taxStatusLabel = valueLine(cell, b, 1, "KYC Status", "taxStatusLabel");
    cell.aadharStatusLabel = valueLine(cell, b, 2, "Aadhaar Status", "aadharStatusLabel");
    cell.panLabel = valueLine(cell, b, 3, "PAN", "panLabel");
}

// Puts a scheme's name beside a View button in a row of fixed height. Its texts are not passed to
// the cell as the other rows' are, because the name is confined to two lines within its 48 points.
void layoutRUDDetailCell(RUDDetailTableViewCell& cell, ui::SceneBuilder& b)
{
    double width = rowWidth();
    cell.setFrame({ 0, 0, width, 64 });
    cell.selectionStyle = ui::TableViewCellSelectionStyle::None;
    // The 72 taken off is the button's 64 plus an 8-point gap: at 375 the name ends at 287 and the
    // button starts at 295. Both are centred in the 64-point row.
    cell.schemeNameLabel = b.add<DarkContentLabel>("schemeNameLabel", { inset, 8, width - 2 * inset - 72, 48 }, cell.contentView());
    cell.schemeNameLabel->setNumberOfLines(2);
    auto* view = b.add<BluishTextButton>("viewButton", { width - inset - 64, 16, 64, 32 }, cell.contentView());
    view->setTitle("View", ui::ControlState::Normal);
    view->addTarget(ui::ControlEvent::TouchUpInside, [&cell] { cell.viewTapped(); });
}

}

// Registers the five cells, each under its class name. A string changed here must also be changed
// wherever the nib is asked for by name.
void registerFolioDetailCellNibs()
{
    ui::Nib::registerView<PayoutBankTableViewCell>("PayoutBankTableViewCell", layoutPayoutBank);
    ui::Nib::registerView<NomineeDetailTableViewCell>("NomineeDetailTableViewCell", layoutNomineeDetailCell);
    ui::Nib::registerView<RUDDetailTableViewCell>("RUDDetailTableViewCell", layoutRUDDetailCell);
    ui::Nib::registerView<OTMDetailTableViewCell>("OTMDetailTableViewCell", layoutOTM);
    ui::Nib::registerView<JointHolderTableViewCell>("JointHolderTableViewCell", layoutJointHolder);
}

}
