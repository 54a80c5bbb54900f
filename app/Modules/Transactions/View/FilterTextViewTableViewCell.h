// FilterTextViewTableViewCell.h - a filter sheet's date or amount row.
#pragma once

#include "platform/ui/IndexPath.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TextField.h"

#include <memory>
#include <string>

namespace ui {
class DatePicker;
class ImageView;
}

namespace plenwick {

class DarkContentLabel;
class FilterTextFieldDelegate;
struct FavouriteFilterViewModel;
struct TransactionFilterViewModel;

/// A title and a field. Date fields (tags 1 and 2) edit with a date wheel made at each editing:
/// an empty field takes today at once and the wheel stops at today; a field with a date opens
/// the wheel on it, unbounded. Amount fields (tags 3 and 4) use the number pad and show
/// nothing for 0. The cell writes no filter: the end of an edit goes to the delegate.
class FilterTextViewTableViewCell : public ui::TableViewCell, public ui::TextFieldDelegate {
public:
    using ui::TableViewCell::TableViewCell;
    ~FilterTextViewTableViewCell() override;

    ui::Outlet<DarkContentLabel> titleLabel { this, "titleLabel" };
    ui::Outlet<ui::TextField> textField { this, "textField" };
    ui::Outlet<ui::ImageView> bgImage { this, "bgImage" };
    std::weak_ptr<FilterTextFieldDelegate> delegate;

    virtual void configureCell(TransactionFilterViewModel const& filterViewModel, std::string const& title, std::string const& value,
        ui::IndexPath indexPath);
    /// The favourites filter's two date rows.
    virtual void configureCell(FavouriteFilterViewModel const& filterViewModel, std::string const& title, std::string const& value,
        ui::IndexPath indexPath);

    /// The field loses the last row's kind (wheel, keypad, tag, placeholder).
    void prepareForReuse() override;
    void textFieldDidBeginEditing(ui::TextField& field) override;
    void textFieldDidEndEditing(ui::TextField& field) override;
    /// An amount field keeps only a text the filter reads as it shows it: digits up to the
    /// largest amount the filter holds.
    bool shouldChangeCharactersIn(ui::TextField& field, ui::Range range, std::string const& replacementString) override;
    void handleDatePicker(ui::DatePicker& sender);

private:
    void clearFieldKind();
    // Title, value and delegate; then, in section 0, the start or end date with its tag.
    bool configureDate(std::string const& title, std::string const& value, ui::IndexPath indexPath, std::string const& fromDate,
        std::string const& toDate);
};

}
