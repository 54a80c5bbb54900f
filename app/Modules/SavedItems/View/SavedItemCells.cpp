/*
 * Fills, lays out and wires the two kinds of row in the saved-items list. Waking from the nib
 * styles the heading and connects the buttons once; configCell then replaces the texts each time
 * the cell is given a row. A tap reads the button's tag and passes it to the delegate, so the list
 * must set both before the row is shown. Layout and text setting are shared through the helpers
 * below.
 */
#include "app/Modules/SavedItems/View/SavedItemCells.h"

#include "app/CustomViews/CardHeadingLabel.h"
#include "app/CustomViews/GridHeadingLabel.h"
#include "app/Modules/SavedItems/ViewModel/SavedItemsViewModel.h"
#include "platform/ui/Button.h"

#include <algorithm>

namespace plenwick {

SavedFolioItemCellDelegate::~SavedFolioItemCellDelegate() = default;
SavedItemCellDelegate::~SavedItemCellDelegate() = default;
SavedFolioTableViewCell::~SavedFolioTableViewCell() = default;
SavedItemsTableCell::~SavedItemsTableCell() = default;

namespace {

void styleHeading(GridHeadingLabel* label)
{
    if (!label)
        return;
    label->headingColor = ui::Color::white(96.0 / 255, 1);
}

// An absent value clears the label, so a reused cell does not keep the text of its former row.
void setText(ui::Label* label, std::optional<std::string> const& text)
{
    if (label)
        label->setText(text.value_or(""));
}

// The buttons keep to the right edge at the widths the nib gave them; the texts take the width
// they leave.
void fitToWidth(ui::View& content, std::initializer_list<ui::View*> texts, ui::Button* edit, ui::Button* remove)
{
    // With a content width of 320 and two buttons 40 wide, right starts at 312, the delete button
    // goes to x 272 and the edit button to 232. A text at x 16 then gets 232 - 4 - 16 = 212.
    double right = content.bounds().width() - 8;
    // The order matters: the delete button is placed first and so is outermost. A missing button
    // takes no room.
    for (auto* button : { remove, edit }) {
        if (!button)
            continue;
        auto frame = button->frame();
        frame.origin.x = right - frame.size.width;
        button->setFrame(frame);
        right = frame.origin.x;
    }
    for (auto* text : texts) {
        if (!text)
            continue;
        auto frame = text->frame();
        // The clamp keeps a text that starts beyond the buttons from getting a negative width.
        frame.size.width = std::max(0.0, right - 4 - frame.origin.x);
        text->setFrame(frame);
    }
}

int tagOf(ui::Button* button)
{
    return button ? button->tag : 0;
}

}

void SavedFolioTableViewCell::awakeFromNib()
{
    ui::TableViewCell::awakeFromNib();
    styleHeading(holdingStatusLabel);
    setBackgroundColor(ui::Color::clear());
    // The handlers look up tag and delegate at tap time, so giving the cell another row needs no
    // new wiring.
    deleteButton->addTarget(ui::ControlEvent::TouchUpInside, [this] { deleteButtonTapped(); });
    editButton->addTarget(ui::ControlEvent::TouchUpInside, [this] { editButtonTapped(); });
}

void SavedFolioTableViewCell::layoutSubviews()
{
    // The base layout runs first, so that fitToWidth measures the content view after it.
    ui::TableViewCell::layoutSubviews();
    fitToWidth(*contentView(), { holdingStatusLabel, nameLabel, initiateDateLabel }, editButton, deleteButton);
}

void SavedFolioTableViewCell::configCell(SavedFolioViewModel const& modelObj)
{
    // A missing model is replaced by an empty record, which blanks the labels. The conditional
    // makes a copy, and the reference keeps it alive to the end of the method.
    auto const& folio = modelObj.savedFoliosModel ? *modelObj.savedFoliosModel : SavedFoliosModel {};
    nameLabel->setText(modelObj.nameWithDescription());
    setText(holdingStatusLabel, folio.holdingStatus);
    setText(initiateDateLabel, folio.lastModified);
}

void SavedFolioTableViewCell::deleteButtonTapped()
{
    // The list may be gone by the time of the tap; the call is then dropped.
    if (auto target = delegate.lock())
        target->deleteFolioButtonTapped(tagOf(deleteButton));
}

void SavedFolioTableViewCell::editButtonTapped()
{
    if (auto target = delegate.lock())
        target->editFolioButtonTapped(tagOf(editButton));
}

void SavedItemsTableCell::awakeFromNib()
{
    ui::TableViewCell::awakeFromNib();
    styleHeading(transactionTypeLabel);
    setBackgroundColor(ui::Color::clear());
    deleteButton->addTarget(ui::ControlEvent::TouchUpInside, [this] { deleteButtonTapped(); });
    editButton->addTarget(ui::ControlEvent::TouchUpInside, [this] { editButtonTapped(); });
}

void SavedItemsTableCell::layoutSubviews()
{
    ui::TableViewCell::layoutSubviews();
    fitToWidth(*contentView(), { transactionTypeLabel, nameLabel, initiateDateLabel }, editButton, deleteButton);
}

void SavedItemsTableCell::configCell(SavedItemsCellViewModel const& modelObj)
{
    auto const& record = modelObj.savedTransactionModel;
    setText(transactionTypeLabel, record.type);
    setText(nameLabel, record.schemeName);
    setText(initiateDateLabel, record.initiateDate);
}

void SavedItemsTableCell::deleteButtonTapped()
{
    if (auto target = delegate.lock())
        target->deleteButtonTapped(tagOf(deleteButton));
}

void SavedItemsTableCell::editButtonTapped()
{
    if (auto target = delegate.lock())
        target->editButtonTapped(tagOf(editButton));
}

}
