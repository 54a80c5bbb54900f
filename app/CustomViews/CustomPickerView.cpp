/*
 * Feeds a picker wheel from a row source and lets text fields use such a wheel as their input
 * view. The picker answers the wheel's questions by asking customPickerViewDelegate, which is
 * either set from outside or pointed at the rows given to setRows. Choosing runs the other way:
 * the field helpers reach selectCurrentRow, which passes the wheel's row to the bound callback.
 */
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

/// Rows given by value: the wheel asks them as it would ask a screen.
class CustomPickerView::BoundRows : public CustomPickerViewDelegate {
public:
    std::vector<std::string> titles;
    std::function<void(int)> select;
    double height = 30;

    int numberOfRowsInComponent() override { return static_cast<int>(titles.size()); }
    std::string titleForRow(int row) override { return row >= 0 && static_cast<size_t>(row) < titles.size() ? titles[static_cast<size_t>(row)] : ""; }
    double rowHeightForComponent() override { return height; }
};

void CustomPickerView::setRows(std::vector<std::string> titles, std::function<void(int)> select, double rowHeight)
{
    // The picker owns the bound rows through boundRows_, because customPickerViewDelegate is a
    // weak reference and would not keep them alive. Later calls refill the same object.
    if (!boundRows_)
        boundRows_ = std::make_shared<BoundRows>();
    boundRows_->titles = std::move(titles);
    boundRows_->select = std::move(select);
    boundRows_->height = rowHeight;
    auto self = selfAs<CustomPickerView>();
    customPickerViewDelegate = boundRows_;
    dataSource = self;
    delegate = self;
    // Comes last, so that the wheel reloads from the new rows with the picker already in place as
    // its source and delegate.
    reloadAllComponents();
}

bool CustomPickerView::selectCurrentRow()
{
    int row = selectedRow(0);
    // Refuses when another row source has replaced the bound one, since the row number would then
    // belong to a different list. With three titles, rows 0 to 2 pass; with none, even row 0
    // fails.
    if (!boundRows_ || customPickerViewDelegate.lock() != boundRows_ || row < 0 || static_cast<size_t>(row) >= boundRows_->titles.size())
        return false;
    // The callback may bind new rows; it runs from its own copy.
    auto select = boundRows_->select;
    // Rows bound without a callback still count as selected.
    if (select)
        select(row);
    return true;
}

std::shared_ptr<CustomPickerView> fieldPicker(ui::TextField* field)
{
    if (!field)
        return nullptr;
    // A field keeps its existing picker, so asking again does not lose the rows bound to it.
    if (auto picker = std::dynamic_pointer_cast<CustomPickerView>(field->inputView))
        return picker;
    auto picker = std::make_shared<CustomPickerView>();
    picker->dataSource = picker;
    picker->delegate = picker;
    field->inputView = picker;
    return picker;
}

void clearPickerRows(ui::TextField* field)
{
    // Binds an empty list with a callback that does nothing, rather than removing the picker.
    bindPickerRows(field, std::vector<int> {}, [](int) { return std::string(); }, [](int) { });
}

bool selectPickedRow(ui::TextField* field)
{
    auto picker = field ? std::dynamic_pointer_cast<CustomPickerView>(field->inputView) : nullptr;
    return picker && picker->selectCurrentRow();
}

bool applyChosenRow(ui::TextField& field)
{
    // The order matters: the row's callback runs only once the field reports a wheel choice.
    return field.isWheelChosen() && selectPickedRow(&field);
}

int CustomPickerView::numberOfComponents(ui::PickerView&)
{
    auto rows = customPickerViewDelegate.lock();
    return rows ? rows->numberOfComponents() : 1;
}

int CustomPickerView::numberOfRowsInComponent(ui::PickerView&, int)
{
    auto rows = customPickerViewDelegate.lock();
    // Without a row source, the wheel has one component and no rows.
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
    // A null or non-label view gives a new label. Everything is set again below because a reused
    // one still carries another row's text.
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

void attachFieldPickers(std::shared_ptr<ui::TextFieldDelegate> const& owner, std::initializer_list<ui::TextField*> fields)
{
    for (auto* field : fields) {
        if (!field)
            continue;
        field->delegate = owner;
        fieldPicker(field);
    }
}

}
