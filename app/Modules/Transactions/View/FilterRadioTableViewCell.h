// FilterRadioTableViewCell.h - the radio row of the filter sheets.
#pragma once

#include "platform/ui/IndexPath.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/TableViewCell.h"

#include <string>

namespace ui {
class Button;
class ImageView;
}

namespace plenwick {

class DarkContentLabel;
struct FavouriteFilterViewModel;
struct SCFilterViewModel;
struct TransactionFilterViewModel;

/// A title, a radio button whose selected state is the mark, and the row's card background.
class FilterRadioTableViewCell : public ui::TableViewCell {
public:
    using ui::TableViewCell::TableViewCell;
    ~FilterRadioTableViewCell() override;

    ui::Outlet<DarkContentLabel> titleLabe { this, "titleLabe" };
    ui::Outlet<ui::Button> radioButton { this, "radioButton" };
    ui::Outlet<ui::ImageView> bgImage { this, "bgImage" };

    /// The transaction filter's row: in section 2 the mark follows the status, in section 3 the
    /// type (exact, case-sensitive); elsewhere the mark stays as it was.
    virtual void configureCell(TransactionFilterViewModel const& filterViewModel, std::string const& title, std::string const& value, ui::IndexPath indexPath);
    /// The favourites filter's row: in section 1 the mark follows the type.
    virtual void configureCell(FavouriteFilterViewModel const& filterViewModel, std::string const& title, std::string const& value, ui::IndexPath indexPath);
    /// The systematic plan filter's row: the title shown; the mark exactly when `value` is the
    /// view model's `statusType`.
    virtual void configureCell(SCFilterViewModel const& filterViewModel, std::string const& title, std::string const& value, ui::IndexPath indexPath);
};

}
