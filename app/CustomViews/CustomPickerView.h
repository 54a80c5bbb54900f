// CustomPickerView.h - the single-column pick list of the app's forms.
#pragma once

#include "platform/ui/PickerView.h"

#include <initializer_list>
#include <memory>

namespace ui {
class TextField;
class TextFieldDelegate;
}

namespace plenwick {

class CustomPickerViewDelegate;

/// A picker that is its own data source and delegate once its owner sets them to it, and
/// asks `customPickerViewDelegate` every question at the moment it is asked, so it keeps no
/// rows of its own. Each row is a centred, word-wrapped label in "Roboto-Regular" 14, so long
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
};

/// The fields open `picker` in place of the keyboard and report their editing to `owner`,
/// which also supplies the picker's rows; the picker answers its own questions.
void attachCustomPicker(std::shared_ptr<CustomPickerView> const& picker, std::shared_ptr<ui::TextFieldDelegate> const& owner,
    std::weak_ptr<CustomPickerViewDelegate> rows, std::initializer_list<ui::TextField*> fields);

}
