// FavouritesTableViewCell.h - one favourite: scheme, folio, date and type, with edit and delete.
#pragma once

#include "platform/ui/TableViewCell.h"

#include <memory>

namespace ui {
class Button;
}

namespace plenwick {

struct FavouritesCellViewModel;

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

    ui::Button* editButton = nullptr;
    ui::Button* deleteButton = nullptr;
    ui::Label* schemeNameLabel = nullptr;
    ui::Label* folioNumberLabel = nullptr;
    ui::Label* dateLabel = nullptr;
    ui::Label* typeLabel = nullptr;
    ui::Label* folioHeadingLabel = nullptr;
    ui::Label* dateHeadingLabel = nullptr;
    ui::Label* typeHeadingLabel = nullptr;
    std::weak_ptr<FavoritesCellDelegate> delegate;

    void awakeFromNib() override;
    void configCell(FavouritesCellViewModel const& cellViewModel);
    void editButtonTapped();
    void deleteButtonTapped();
};

}
