#include "app/CustomViews/CustomPickerView.h"

#include "app/CustomViews/AppFonts.h"
#include "app/CustomViews/CustomPickerViewDelegate.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

namespace plenwick {

CustomPickerViewDelegate::~CustomPickerViewDelegate() = default;

CustomPickerView::CustomPickerView() = default;

CustomPickerView::CustomPickerView(ui::Rect frame)
    : ui::PickerView(frame)
{
}

CustomPickerView::CustomPickerView(ui::Coder const& coder)
    : ui::PickerView(coder)
{
}

CustomPickerView::~CustomPickerView() = default;

int CustomPickerView::numberOfComponents(ui::PickerView&)
{
    auto rows = customPickerViewDelegate.lock();
    return rows ? rows->numberOfComponents() : 1;
}

int CustomPickerView::numberOfRowsInComponent(ui::PickerView&, int)
{
    auto rows = customPickerViewDelegate.lock();
    return rows ? rows->numberOfRowsInComponent() : 0;
}

std::optional<std::string> CustomPickerView::titleForRow(ui::PickerView&, int row, int)
{
    auto rows = customPickerViewDelegate.lock();
    if (!rows)
        return std::nullopt;
    return rows->titleForRow(row);
}

double CustomPickerView::rowHeightForComponent(ui::PickerView&, int)
{
    auto rows = customPickerViewDelegate.lock();
    return rows ? rows->rowHeightForComponent() : 30;
}

std::shared_ptr<ui::View> CustomPickerView::viewForRow(ui::PickerView& picker, int row, int forComponent, std::shared_ptr<ui::View> reusing)
{
    auto label = std::dynamic_pointer_cast<ui::Label>(reusing);
    if (!label)
        label = std::make_shared<ui::Label>();
    label->setTextColor(ui::Color::black());
    label->setTextAlignment(ui::TextAlignment::Center);
    label->setFont(AppFonts::regular(14));
    label->setLineBreakMode(ui::LineBreakMode::ByWordWrapping);
    label->setNumberOfLines(0);
    label->setText(titleForRow(picker, row, forComponent));
    return label;
}

void attachCustomPicker(std::shared_ptr<CustomPickerView> const& picker, std::shared_ptr<ui::TextFieldDelegate> const& owner,
    std::weak_ptr<CustomPickerViewDelegate> rows, std::initializer_list<ui::TextField*> fields)
{
    for (auto* field : fields) {
        if (!field)
            continue;
        field->delegate = owner;
        field->inputView = picker;
    }
    picker->customPickerViewDelegate = std::move(rows);
    picker->dataSource = picker;
    picker->delegate = picker;
}

}
