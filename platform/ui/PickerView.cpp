/*
 * Asks the data source for counts on every use and keeps two things of its own: the selected row
 * of each component and a cache of the views rows have shown. Both grow on demand and may lag
 * behind the source, so readers check or clamp against the current counts. selectRow stores
 * silently, while pickRow stores, marks the choice and then calls the delegate.
 */
#include "platform/ui/PickerView.h"

#include "platform/ui/Label.h"

#include <algorithm>

namespace ui {

PickerViewDataSource::~PickerViewDataSource() = default;

PickerViewDelegate::~PickerViewDelegate() = default;

double PickerViewDelegate::rowHeightForComponent(PickerView&, int) { return PickerView::defaultRowHeight; }

double PickerViewDelegate::widthForComponent(PickerView& picker, int)
{
    // At least one component is assumed, to avoid dividing by zero. A picker 320 wide gives 160 to
    // each of two components.
    int components = std::max(1, picker.numberOfComponents());
    return picker.bounds().width() / components;
}

PickerView::PickerView()
    : PickerView(Rect { 0, 0, 320, 216 })
{
}

PickerView::PickerView(Rect frame)
    : View(frame)
{
}

PickerView::PickerView(Coder const& coder)
    : View(coder)
{
}

PickerView::~PickerView() = default;

int PickerView::numberOfComponents()
{
    auto source = dataSource.lock();
    return source ? std::max(0, source->numberOfComponents(*this)) : 0;
}

int PickerView::numberOfRows(int inComponent)
{
    if (inComponent < 0 || inComponent >= numberOfComponents())
        return 0;
    auto source = dataSource.lock();
    return source ? std::max(0, source->numberOfRowsInComponent(*this, inComponent)) : 0;
}

int PickerView::selectedRow(int inComponent)
{
    int rows = numberOfRows(inComponent);
    if (rows == 0)
        return -1;
    // A component never selected has no entry and reads as row 0. A stored 7 reads as 4 while
    // there are 5 rows, and as 7 again once there are 10.
    int row = static_cast<size_t>(inComponent) < selected_.size() ? selected_[static_cast<size_t>(inComponent)] : 0;
    return std::clamp(row, 0, rows - 1);
}

void PickerView::selectRow(int row, int inComponent, bool)
{
    if (inComponent < 0 || inComponent >= numberOfComponents())
        return;
    if (selected_.size() <= static_cast<size_t>(inComponent))
        selected_.resize(static_cast<size_t>(inComponent) + 1, 0);
    // Only the lower bound is applied on storing; selectedRow applies the upper one, against the
    // count at the time of reading.
    selected_[static_cast<size_t>(inComponent)] = std::max(0, row);
    setNeedsDisplay();
}

void PickerView::reloadAllComponents()
{
    ++reloadCount_;
    // With the cache empty, the next viewForRow for each row gets no view to reuse. The selection
    // is kept.
    rowViews_.clear();
    setNeedsDisplay();
}

void PickerView::reloadComponent(int component)
{
    ++reloadCount_;
    if (component >= 0 && static_cast<size_t>(component) < rowViews_.size())
        rowViews_[static_cast<size_t>(component)].clear();
    setNeedsDisplay();
}

double PickerView::rowHeight(int forComponent)
{
    auto keep = delegate.lock();
    return keep ? keep->rowHeightForComponent(*this, forComponent) : defaultRowHeight;
}

std::shared_ptr<View> PickerView::view(int forRow, int forComponent)
{
    if (forRow < 0 || forRow >= numberOfRows(forComponent))
        return nullptr;
    auto keep = delegate.lock();
    if (!keep)
        return nullptr;
    if (rowViews_.size() <= static_cast<size_t>(forComponent))
        rowViews_.resize(static_cast<size_t>(forComponent) + 1);
    auto& views = rowViews_[static_cast<size_t>(forComponent)];
    if (views.size() <= static_cast<size_t>(forRow))
        views.resize(static_cast<size_t>(forRow) + 1);
    auto& slot = views[static_cast<size_t>(forRow)];
    // The row's former view is offered for reuse, and whatever comes back replaces it, including
    // null when the delegate gives no view.
    slot = keep->viewForRow(*this, forRow, forComponent, slot);
    return slot;
}

std::optional<std::string> PickerView::textForRow(int row, int component)
{
    if (row < 0 || row >= numberOfRows(component))
        return std::nullopt;
    if (auto shown = view(row, component)) {
        // A view takes precedence even when it is not a label: the result is then empty and the
        // titles are not consulted.
        if (auto* label = dynamic_cast<Label*>(shown.get()))
            return label->text();
        return std::nullopt;
    }
    auto keep = delegate.lock();
    if (!keep)
        return std::nullopt;
    if (auto attributed = keep->attributedTitleForRow(*this, row, component))
        return attributed->string();
    return keep->titleForRow(*this, row, component);
}

bool PickerView::pickRow(int row, int inComponent)
{
    // Unlike selectRow, a pick must name an existing row. A missing one is refused before anything
    // is stored.
    if (row < 0 || row >= numberOfRows(inComponent))
        return false;
    selectRow(row, inComponent, /*animated=*/true);
    // The row is stored and the choice marked before the delegate is called, so didSelectRow can
    // already read the new selection.
    setChosen(true);
    if (auto keep = delegate.lock())
        keep->didSelectRow(*this, row, inComponent);
    return true;
}

}
