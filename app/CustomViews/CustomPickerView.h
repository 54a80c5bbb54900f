// CustomPickerView.h - the single-column pick list of the app's forms.
#pragma once

#include "platform/ui/PickerView.h"

#include <concepts>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ui {
class TextField;
class TextFieldDelegate;
}

namespace plenwick {

class CustomPickerViewDelegate;

/// A picker that is its own data source and delegate once its owner sets them to it, and
/// asks `customPickerViewDelegate` every question at the moment it is asked; rows bound with
/// pickerRows (a form field's own wheel) are kept by the picker and answer in its place. Each row is a centred, word-wrapped label in "Roboto-Regular" 14, so long
/// scheme and bank names show whole. Without a delegate it has one column and no rows; as a
/// picker, it reports -1 as the selected row while it has no rows and never a row past its
/// last.
class CustomPickerView : public ui::PickerView, public ui::PickerViewDataSource, public ui::PickerViewDelegate {
public:
    CustomPickerView();
    explicit CustomPickerView(ui::Rect frame);
    explicit CustomPickerView(ui::Coder const& coder);
    ~CustomPickerView() override;

    /// Not owning: the screen that supplies the rows owns the picker.
    std::weak_ptr<CustomPickerViewDelegate> customPickerViewDelegate;

    // The picker's own questions stay callable beside the answers it gives itself.
    using ui::PickerView::numberOfComponents;
    int numberOfComponents(ui::PickerView&) override;
    int numberOfRowsInComponent(ui::PickerView&, int component) override;
    std::optional<std::string> titleForRow(ui::PickerView&, int row, int forComponent) override;
    double rowHeightForComponent(ui::PickerView&, int component) override;
    std::shared_ptr<ui::View> viewForRow(ui::PickerView&, int row, int forComponent, std::shared_ptr<ui::View> reusing) override;

    /// Shows `rows`, each by `title(row)` and `rowHeight` high, in place of any delegate's;
    /// `onSelect(row)` (or `onSelect(index, row)`) is what choosing a row does, once the screen
    /// calls selectCurrentRow. A new call replaces the rows; the wheel keeps its selection within them.
    template<class Row, class Title, class OnSelect>
    void pickerRows(std::vector<Row> rows, Title title, OnSelect onSelect, double rowHeight = 30)
    {
        std::vector<std::string> titles;
        titles.reserve(rows.size());
        for (auto const& row : rows)
            titles.push_back(title(row));
        setRows(std::move(titles), [rows = std::move(rows), onSelect = std::move(onSelect)](int index) {
            auto const& row = rows[static_cast<size_t>(index)];
            if constexpr (std::invocable<OnSelect&, int, Row const&>)
                onSelect(index, row);
            else
                onSelect(row);
        }, rowHeight);
    }
    /// Calls back with the row on the wheel; false while it shows no bound rows.
    bool selectCurrentRow();

private:
    class BoundRows;
    void setRows(std::vector<std::string> titles, std::function<void(int)> select, double rowHeight);

    std::shared_ptr<BoundRows> boundRows_;
};

/// `field`'s own wheel, its input view, made on first use (nullptr without a field).
std::shared_ptr<CustomPickerView> fieldPicker(ui::TextField* field);

/// Shows `rows` on `field`'s own wheel (see CustomPickerView::pickerRows); nothing without a field.
template<class Row, class Title, class OnSelect>
void bindPickerRows(ui::TextField* field, std::vector<Row> rows, Title title, OnSelect onSelect, double rowHeight = 30)
{
    if (auto picker = fieldPicker(field))
        picker->pickerRows(std::move(rows), std::move(title), std::move(onSelect), rowHeight);
}

/// Empties `field`'s wheel: a list gone, none chosen yet.
void clearPickerRows(ui::TextField* field);

/// Chooses the row on `field`'s wheel (a Done of the screen's own toolbar, or the screen choosing
/// for the investor); false when the field has no wheel or the wheel no rows.
bool selectPickedRow(ui::TextField* field);

/// What a wheel field's end of editing applies: the row on its wheel when the person turned it
/// or tapped the keyboard's Done in that editing (ui::Wheel); nothing when they passed it by, so
/// an answer stays as it stood and an empty field empty. Returns whether a row was applied.
bool applyChosenRow(ui::TextField& field);

/// The fields open their own wheels (fieldPicker) in place of the keyboard and report their
/// editing to `owner`.
void attachFieldPickers(std::shared_ptr<ui::TextFieldDelegate> const& owner, std::initializer_list<ui::TextField*> fields);

}
