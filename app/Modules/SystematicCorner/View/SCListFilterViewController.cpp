#include "app/Modules/SystematicCorner/View/SCListFilterViewController.h"

#include "app/AppDelegate.h"
#include "app/CustomViews/AppFonts.h"
#include "app/Modules/Transactions/View/FilterRadioTableViewCell.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewHeaderFooterView.h"

namespace plenwick {

SCListFilterViewController::SCListFilterViewController() = default;
SCListFilterViewController::~SCListFilterViewController() = default;

void SCListFilterViewController::intializeViewModel(SCFilterModel const& filterModel)
{
    viewModel = SCFilterViewModel { filterModel, filterModel.statusType.value_or("") };
}

void SCListFilterViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    sections = SCFilterViewModel::populateSections();
    if (!tableView)
        return;
    auto self = shared_from_this();
    tableView->dataSource = std::dynamic_pointer_cast<ui::TableViewDataSource>(self);
    tableView->delegate = std::dynamic_pointer_cast<ui::TableViewDelegate>(self);
    tableView->reloadData();
}

void SCListFilterViewController::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    if (auto* app = AppDelegate::shared())
        app->hideFabIcon();
}

void SCListFilterViewController::doneTapped()
{
    if (viewModel && viewModel->scFilterModel)
        if (auto list = delegate.lock())
            list->applyFilter(*viewModel->scFilterModel);
    dismiss(true);
}

void SCListFilterViewController::dissmissTapped()
{
    dismiss(true);
}

SCFilterType const* SCListFilterViewController::item(ui::IndexPath indexPath) const
{
    if (indexPath.section < 0 || static_cast<size_t>(indexPath.section) >= sections.size())
        return nullptr;
    auto const& items = sections[static_cast<size_t>(indexPath.section)].items;
    if (!items || indexPath.row < 0 || static_cast<size_t>(indexPath.row) >= items->size())
        return nullptr;
    return &(*items)[static_cast<size_t>(indexPath.row)];
}

int SCListFilterViewController::numberOfSections(ui::TableView&)
{
    return static_cast<int>(sections.size());
}

int SCListFilterViewController::numberOfRowsInSection(ui::TableView&, int section)
{
    if (section < 0 || static_cast<size_t>(section) >= sections.size())
        return 0;
    auto const& items = sections[static_cast<size_t>(section)].items;
    return items ? static_cast<int>(items->size()) : 0;
}

std::shared_ptr<ui::TableViewCell> SCListFilterViewController::cellForRowAt(ui::TableView& table, ui::IndexPath indexPath)
{
    auto cell = table.dequeueReusableCell("FilterRadioTableViewCell", indexPath);
    auto* radio = dynamic_cast<FilterRadioTableViewCell*>(cell.get());
    auto const* row = item(indexPath);
    if (!radio || !row)
        return cell;
    radio->configureCell(viewModel.value_or(SCFilterViewModel {}), row->name.value_or(""), row->value.value_or(""), indexPath);
    radioCellBgImage(indexPath, *radio, numberOfRowsInSection(table, indexPath.section));
    return cell;
}

void SCListFilterViewController::radioCellBgImage(ui::IndexPath indexPath, FilterRadioTableViewCell& cell, int rowsInSection)
{
    if (!cell.bgImage)
        return;
    char const* image = indexPath.row == 0 ? "ic_cardTopShadow" : indexPath.row + 1 == rowsInSection ? "ic_cardBottomShadow" : "ic_cardMiddleShadow";
    cell.bgImage->setImage(ui::Image::named(image));
}

std::optional<std::string> SCListFilterViewController::titleForHeaderInSection(ui::TableView&, int section)
{
    if (section < 0 || static_cast<size_t>(section) >= sections.size())
        return std::nullopt;
    return sections[static_cast<size_t>(section)].name;
}

double SCListFilterViewController::heightForHeaderInSection(ui::TableView&, int)
{
    return 40;
}

void SCListFilterViewController::willDisplayHeaderView(ui::TableView&, ui::View& view, int)
{
    view.setTintColor(ui::Color::white());
    auto* header = dynamic_cast<ui::TableViewHeaderFooterView*>(&view);
    if (!header)
        return;
    header->setBackgroundColor(ui::Color::white());
    header->textLabel()->setTextColor(ui::Color::rgb255(215, 219, 220));
    header->textLabel()->setFont(AppFonts::regular(14));
}

void SCListFilterViewController::didSelectRowAt(ui::TableView& table, ui::IndexPath indexPath)
{
    auto const* row = item(indexPath);
    if (!row || !viewModel)
        return;
    viewModel->choose(row->value.value_or(""));
    table.reloadSections({ indexPath.section }, false);
}

}
