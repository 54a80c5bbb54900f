#include "app/Modules/Transactions/View/TransactionFilterViewController.h"

#include "app/AppDelegate.h"
#include "app/Modules/Transactions/View/FilterRadioTableViewCell.h"
#include "app/Modules/Transactions/View/FilterSheetTable.h"
#include "app/Modules/Transactions/View/FilterTextViewTableViewCell.h"
#include "app/Modules/Transactions/View/TransactionFilterProtocol.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"

namespace plenwick {

TransactionFilterViewController::TransactionFilterViewController() = default;
TransactionFilterViewController::~TransactionFilterViewController() = default;

void TransactionFilterViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    if (viewModel)
        sections = viewModel->populateSections();
    if (!fileterTableView)
        return;
    auto self = shared_from_this();
    fileterTableView->dataSource = std::dynamic_pointer_cast<ui::TableViewDataSource>(self);
    fileterTableView->delegate = std::dynamic_pointer_cast<ui::TableViewDelegate>(self);
    fileterTableView->reloadData();
}

void TransactionFilterViewController::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    if (auto* app = AppDelegate::shared())
        app->hideFabIcon();
}

void TransactionFilterViewController::doneTapped()
{
    // An edit still open reaches the filter first.
    view()->endEditing(true);
    if (viewModel && viewModel->transactionfilterModel)
        if (auto history = delegate.lock())
            history->applyFilter(*viewModel->transactionfilterModel);
    dismiss(true);
}

void TransactionFilterViewController::resetTapped()
{
    if (!viewModel)
        return;
    view()->endEditing(true);
    viewModel->resetData();
    if (fileterTableView)
        fileterTableView->reloadData();
}

void TransactionFilterViewController::dissmissTapped()
{
    dismiss(true);
}

void TransactionFilterViewController::textFieldDidEndEditing(ui::TextField& textField)
{
    if (!viewModel)
        return;
    switch (textField.tag) {
    case 1:
        viewModel->setFromDate(textField.text());
        break;
    case 2:
        viewModel->setToDate(textField.text());
        break;
    case 3:
        viewModel->setFromAmount(textField.text());
        break;
    case 4:
        viewModel->setToAmount(textField.text());
        break;
    default:
        break;
    }
}

int TransactionFilterViewController::numberOfSections(ui::TableView&)
{
    return static_cast<int>(sections.size());
}

int TransactionFilterViewController::numberOfRowsInSection(ui::TableView&, int section)
{
    return filterRowCount(sections, section);
}

std::shared_ptr<ui::TableViewCell> TransactionFilterViewController::cellForRowAt(ui::TableView& table, ui::IndexPath indexPath)
{
    bool textRow = indexPath.section < 2;
    auto cell = table.dequeueReusableCell(textRow ? "FilterTextViewTableViewCell" : "FilterRadioTableViewCell", indexPath);
    auto const* row = filterItem(sections, indexPath);
    if (!row || !viewModel)
        return cell;
    auto const& model = *viewModel;
    ui::ImageView* background = nullptr;
    if (auto* text = dynamic_cast<FilterTextViewTableViewCell*>(cell.get())) {
        text->configureCell(model, row->name.value_or(""), row->value.value_or(""), indexPath);
        text->delegate = std::dynamic_pointer_cast<FilterTextFieldDelegate>(shared_from_this());
        background = text->bgImage;
    } else if (auto* radio = dynamic_cast<FilterRadioTableViewCell*>(cell.get())) {
        radio->configureCell(model, row->name.value_or(""), row->value.value_or(""), indexPath);
        background = radio->bgImage;
    }
    if (background)
        background->setImage(ui::Image::named(filterCardImage(indexPath, filterRowCount(sections, indexPath.section))));
    return cell;
}

std::optional<std::string> TransactionFilterViewController::titleForHeaderInSection(ui::TableView&, int section)
{
    return filterSectionTitle(sections, section);
}

double TransactionFilterViewController::heightForHeaderInSection(ui::TableView&, int)
{
    return 40;
}

void TransactionFilterViewController::willDisplayHeaderView(ui::TableView&, ui::View& view, int)
{
    styleFilterHeader(view);
}

void TransactionFilterViewController::didSelectRowAt(ui::TableView& table, ui::IndexPath indexPath)
{
    auto const* row = filterItem(sections, indexPath);
    if (!row || !viewModel)
        return;
    if (indexPath.section == 2)
        viewModel->setTransactionStatus(row->value.value_or(""));
    else if (indexPath.section == 3)
        viewModel->setTransactionType(row->value.value_or(""));
    table.reloadSections({ indexPath.section }, false);
}

}
