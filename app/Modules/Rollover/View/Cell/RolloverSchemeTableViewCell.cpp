/*
 * Shows a scheme's name on a card that is fitted to the row's width at each layout pass, the card
 * being found as the name label's parent.
 */
#include "app/Modules/Rollover/View/Cell/RolloverSchemeTableViewCell.h"

#include "app/CustomViews/LightContentLabel.h"
#include "app/Modules/Rollover/ViewModel/RolloverSchemeViewModel.h"

namespace plenwick {

RolloverSchemeTableViewCell::~RolloverSchemeTableViewCell() = default;

void RolloverSchemeTableViewCell::layoutSubviews()
{
    ui::TableViewCell::layoutSubviews();
    auto* card = schemeNameLabel ? schemeNameLabel->superview() : nullptr;
    if (!card)
        return;
    double const width = contentView()->bounds().width() - 24;
    card->setFrame({ 12, card->frame().origin.y, width, card->frame().height() });
    auto frame = schemeNameLabel->frame();
    // The left inset is repeated on the right: on a 351-point card, x = 20 gives a width of 311.
    schemeNameLabel->setFrame({ frame.origin.x, frame.origin.y, width - 2 * frame.origin.x, frame.height() });
}

void RolloverSchemeTableViewCell::configureCell(RolloverSchemeViewModel const& viewModel)
{
    schemeNameLabel->setText(viewModel.rolloverSchemeModel.schemeName.value_or(""));
}

}
