// FilterSheetTable.h - what the filter sheets' tables share: rows by section, the headers and
// the card slices behind the rows.
#pragma once

#include "app/Modules/Transactions/View/FilterRadioTableViewCell.h"
#include "app/Modules/Transactions/View/FilterTextViewTableViewCell.h"
#include "platform/ui/IndexPath.h"
#include "platform/ui/TableView.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {
class ImageView;
class View;
}

namespace plenwick {

/// The row at `indexPath` of sections with optional `items`, or nullptr.
template<class Section>
auto const* filterItem(std::vector<Section> const& sections, ui::IndexPath indexPath)
{
    using Item = typename std::remove_reference_t<decltype(*sections.front().items)>::value_type;
    if (indexPath.section < 0 || static_cast<size_t>(indexPath.section) >= sections.size())
        return static_cast<Item const*>(nullptr);
    auto const& items = sections[static_cast<size_t>(indexPath.section)].items;
    if (!items || indexPath.row < 0 || static_cast<size_t>(indexPath.row) >= items->size())
        return static_cast<Item const*>(nullptr);
    return &(*items)[static_cast<size_t>(indexPath.row)];
}

template<class Section>
int filterRowCount(std::vector<Section> const& sections, int section)
{
    if (section < 0 || static_cast<size_t>(section) >= sections.size())
        return 0;
    auto const& items = sections[static_cast<size_t>(section)].items;
    return items ? static_cast<int>(items->size()) : 0;
}

template<class Section>
std::optional<std::string> filterSectionTitle(std::vector<Section> const& sections, int section)
{
    if (section < 0 || static_cast<size_t>(section) >= sections.size())
        return std::nullopt;
    return sections[static_cast<size_t>(section)].name;
}

/// The section header's look: white, its title in light grey "Roboto-Regular" 14.
void styleFilterHeader(ui::View& header);
/// "ic_cardTopShadow" for a section's first row, "ic_cardBottomShadow" for its last, else
/// "ic_cardMiddleShadow".
char const* filterCardImage(ui::IndexPath indexPath, int rowsInSection);
/// Puts the card slice of `indexPath` behind a row.
void setFilterCard(ui::ImageView* background, ui::IndexPath indexPath, int rowsInSection);

/// A sheet's row: a text row in the first `textSections` sections (its edits reported to
/// `sheet`), a radio row below, each filled from the whole view model and set on its card.
template<class Section, class ViewModel>
std::shared_ptr<ui::TableViewCell> filterSheetCell(ui::TableView& table, std::vector<Section> const& sections, std::optional<ViewModel> const& viewModel,
    ui::IndexPath indexPath, int textSections, std::weak_ptr<FilterTextFieldDelegate> sheet)
{
    bool textRow = indexPath.section < textSections;
    auto cell = table.dequeueReusableCell(textRow ? "FilterTextViewTableViewCell" : "FilterRadioTableViewCell", indexPath);
    auto const* row = filterItem(sections, indexPath);
    if (!row || !viewModel)
        return cell;
    ui::ImageView* background = nullptr;
    if (auto* text = dynamic_cast<FilterTextViewTableViewCell*>(cell.get())) {
        text->configureCell(*viewModel, row->name.value_or(""), row->value.value_or(""), indexPath);
        text->delegate = std::move(sheet);
        background = text->bgImage;
    } else if (auto* radio = dynamic_cast<FilterRadioTableViewCell*>(cell.get())) {
        radio->configureCell(*viewModel, row->name.value_or(""), row->value.value_or(""), indexPath);
        background = radio->bgImage;
    }
    setFilterCard(background, indexPath, filterRowCount(sections, indexPath.section));
    return cell;
}

}
