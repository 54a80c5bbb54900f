/*
 * Fills one row of the favourites list and passes its button taps on. The buttons are wired once
 * when the cell is loaded, whereas configCell runs for each row the cell is reused for. Taps go to
 * a weakly held delegate, so one that comes after the screen has gone does nothing.
 */
#include "app/Modules/Favourites/View/FavouritesTableViewCell.h"

#include "app/CustomViews/AppFonts.h"
#include "app/Modules/Favourites/ViewModel/FavouritesViewModel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace plenwick {

FavoritesCellDelegate::~FavoritesCellDelegate() = default;
FavouritesTableViewCell::~FavouritesTableViewCell() = default;

void FavouritesTableViewCell::awakeFromNib()
{
    ui::TableViewCell::awakeFromNib();
    for (auto* caption : { folioHeadingLabel.get(), dateHeadingLabel.get(), typeHeadingLabel.get() }) {
        if (!caption)
            continue;
        caption->setTextColor(ui::Color::white(115.0 / 255, 1));
        caption->setFont(AppFonts::regular(12));
    }
    // Wired here and not in configCell, where each reuse would add another handler and one tap
    // would fire several times.
    editButton->addTarget(ui::ControlEvent::TouchUpInside, [this] { editButtonTapped(); });
    deleteButton->addTarget(ui::ControlEvent::TouchUpInside, [this] { deleteButtonTapped(); });
}

void FavouritesTableViewCell::configCell(FavouritesCellViewModel const& cellViewModel)
{
    auto const& favourite = cellViewModel.favouritesModel;
    // A missing value is written as "", so a reused cell does not keep the previous row's text.
    auto set = [](ui::Label* label, std::optional<std::string> const& text) {
        if (label)
            label->setText(text.value_or(""));
    };
    set(schemeNameLabel, favourite.schemeName);
    set(folioNumberLabel, favourite.folioNumber);
    set(typeLabel, favourite.transactionType);
    set(dateLabel, favourite.initiatedDate);
}

void FavouritesTableViewCell::editButtonTapped()
{
    if (auto target = delegate.lock())
        target->editButtonTapped(editButton ? editButton->tag : 0);
}

void FavouritesTableViewCell::deleteButtonTapped()
{
    if (auto target = delegate.lock())
        target->deleteButtonTapped(deleteButton ? deleteButton->tag : 0);
}

}
