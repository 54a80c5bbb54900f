/*
 * Shows one rollover request on a card: `configureCell` fills the labels, and `layoutSubviews`
 * fits the card and labels to the row's width. Both pass over labels that are not connected.
 */
#include "app/Modules/Rollover/View/Cell/RolloverHistoryTableViewCell.h"

#include "app/CustomViews/CardHeadingLabel.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/Modules/Rollover/ViewModel/RolloverDetailViewModel.h"
#include "platform/ui/Label.h"

namespace plenwick {

RolloverHistoryTableViewCell::~RolloverHistoryTableViewCell() = default;

void RolloverHistoryTableViewCell::layoutSubviews()
{
    ui::TableViewCell::layoutSubviews();
    // The card has no outlet of its own and is reached as the scheme label's parent.
    auto* card = schemeNameLabel ? schemeNameLabel->superview() : nullptr;
    if (!card)
        return;
    // Leaves 12 points on each side: a content width of 375 gives a card of 351.
    double const width = contentView()->bounds().width() - 24;
    card->setFrame({ 12, card->frame().origin.y, width, card->frame().height() });
    // Every label keeps its left edge and ends 16 points inside the card.
    for (ui::Label* label : { static_cast<ui::Label*>(schemeNameLabel), static_cast<ui::Label*>(modelLabel),
             static_cast<ui::Label*>(amountOrUnitLabel), static_cast<ui::Label*>(transactionIdLabel),
             static_cast<ui::Label*>(transactionDateLabel) }) {
        if (!label)
            continue;
        auto frame = label->frame();
        // On that card a label starting at x = 100 becomes 351 - 16 - 100 = 235 wide.
        label->setFrame({ frame.origin.x, frame.origin.y, width - 16 - frame.origin.x, frame.height() });
    }
}

void RolloverHistoryTableViewCell::configureCell(RolloverDetailViewModel const& viewModel)
{
    auto const& record = viewModel.rolloverDetailModel;
    // Points at the record's own strings, which only need to last for this call.
    std::pair<ui::Label*, std::optional<std::string> const*> const rows[] = {
        { schemeNameLabel, &record.schemeName },
        { modelLabel, &record.rolloverMode },
        { amountOrUnitLabel, &record.amountOrUnits },
        { transactionIdLabel, &record.camsRefNo },
        { transactionDateLabel, &record.callCompletedDate },
    };
    for (auto const& [label, text] : rows) {
        if (label)
            label->setText(text->value_or(""));
    }
}

}
