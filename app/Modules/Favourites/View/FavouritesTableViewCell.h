// FavouritesTableViewCell.h - one favourite: scheme, folio, date and type, with edit and delete.
#pragma once

#include "platform/ui/Outlet.h"
#include "platform/ui/TableViewCell.h"

#include <memory>

namespace ui {
class Button;
}

namespace plenwick {

struct FavouritesCellViewModel;

// Receives the taps of a row's buttons. The index is the tag from the last bind, so an implementer
// has to check it against its current rows.
class FavoritesCellDelegate {
public:
    virtual ~FavoritesCellDelegate();
    virtual void deleteButtonTapped(int index) = 0;
    virtual void editButtonTapped(int index) = 0;
};

/// The buttons call the delegate with their tag, the row.
class FavouritesTableViewCell final : public ui::TableViewCell {
public:
    using ui::TableViewCell::TableViewCell;
    ~FavouritesTableViewCell() override;

    // Both buttons need their tag set to the row at each bind, as a tap passes it on unchanged.
    ui::Outlet<ui::Button> editButton { this, "editButton" };
    ui::Outlet<ui::Button> deleteButton { this, "deleteButton" };
    ui::Outlet<ui::Label> schemeNameLabel { this, "schemeNameLabel" };
    ui::Outlet<ui::Label> folioNumberLabel { this, "folioNumberLabel" };
    ui::Outlet<ui::Label> dateLabel { this, "dateLabel" };
    ui::Outlet<ui::Label> typeLabel { this, "typeLabel" };
    // The heading labels may be missing from the layout: awakeFromNib styles the ones it finds.
    ui::Outlet<ui::Label> folioHeadingLabel { this, "folioHeadingLabel" };
    ui::Outlet<ui::Label> dateHeadingLabel { this, "dateHeadingLabel" };
    ui::Outlet<ui::Label> typeHeadingLabel { this, "typeHeadingLabel" };
    // Weak, since the screen holds the table that shows this cell. Without a delegate, taps are
    // dropped.
    std::weak_ptr<FavoritesCellDelegate> delegate;

    void awakeFromNib() override;
    void configCell(FavouritesCellViewModel const& cellViewModel);
    void editButtonTapped();
    void deleteButtonTapped();
};

}
