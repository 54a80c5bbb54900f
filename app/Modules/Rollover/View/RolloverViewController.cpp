/*
 * Runs two tabs over one table: the schemes open for rollover, and the rollover history of a folio
 * chosen in a picker. The selected state of `requestButton` decides, at each table callback, which
 * of the two stored lists is read. A load goes through the view model under the busy overlay,
 * stores its rows and then reloads the table. History takes two steps: the tab fetches the folios,
 * and Done in the picker asks for the chosen folio's requests. A tap on a scheme hands it to a new
 * value page.
 */
#include "app/Modules/Rollover/View/RolloverViewController.h"

#include "app/CustomViews/CustomPickerView.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/ListEmptyStates.h"
#include "app/CustomViews/NoRecordView.h"
#include "app/Helper/Constants.h"
#include "app/Helper/EditingMoment.h"
#include "app/Helper/OverlaidRequest.h"
#include "app/Modules/InitiateTransaction/Common/DataController/TransactionDataController.h"
#include "app/Modules/InitiateTransaction/Common/View/InputToolbar.h"
#include "app/Modules/Rollover/DataController/RolloverDataController.h"
#include "app/Modules/Rollover/View/Cell/RolloverHistoryTableViewCell.h"
#include "app/Modules/Rollover/View/Cell/RolloverSchemeTableViewCell.h"
#include "app/Modules/Rollover/View/RolloverValueViewController.h"
#include "app/Modules/Rollover/ViewModel/RolloverValueViewModel.h"
#include "app/Modules/Rollover/ViewModel/RolloverViewModel.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Toolbar.h"

namespace plenwick {

RolloverViewController::RolloverViewController()
    : pickerView(std::make_shared<CustomPickerView>())
    , API(std::make_shared<RolloverDataController>())
    , transactionAPI(std::make_shared<TransactionDataController>())
{
}

RolloverViewController::~RolloverViewController()
{
    // The handlers of a history request use `this`, so one still on its way is cut off when the
    // screen goes. The other requests are held by `disposeBag`.
    historyRequest_.dispose();
}

void RolloverViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    auto self = selfAs<RolloverViewController>();
    tableView->setTableFooterView(std::make_shared<ui::View>());
    tableView->estimatedRowHeight = 66;
    tableView->rowHeight = ui::TableView::automaticDimension;
    tableView->dataSource = self;
    tableView->delegate = self;
    folioTextField->inputAccessoryView = inputToolbar({ { "Done", [this] { folioSelected(); } } });
    folioTextField->inputView = pickerView;
    pickerView->customPickerViewDelegate = self;
    // The picker is its own data source and delegate; its rows come from this screen through
    // `customPickerViewDelegate`, that is from `numberOfRowsInComponent` and `titleForRow`.
    pickerView->dataSource = pickerView;
    pickerView->delegate = pickerView;
    placeTable();
    // `bind` creates the view model that `schemeList` dereferences, so it has to run first.
    bind();
    schemeList();
}

void RolloverViewController::placeTable()
{
    // Only the top edge moves; the bottom stays where it was, so repeated calls do not shift the
    // table. With the folio row from 100 to 160 and the table's bottom at 700, the table starts at
    // 160 with height 540 while the row shows, and at 100 with height 600 while it is hidden.
    auto const folio = folioView->frame();
    double const top = folioView->isHidden() ? folio.minY() : folio.maxY();
    auto const table = tableView->frame();
    tableView->setFrame({ table.minX(), top, table.width(), table.maxY() - top });
}

void RolloverViewController::bind()
{
    viewModel = std::make_shared<RolloverViewModel>();
    overlayWhileBusy(viewModel->activity).disposed(disposeBag);
    viewModel->folioNumber.asObservable()
        .subscribe([this](std::string const& folio) {
            folioTextField->setText(folio);
        })
        .disposed(disposeBag);
}

bool RolloverViewController::isRequestTab() const
{
    // Whatever is not a selected Request button counts as History, including the state where
    // neither tab is selected.
    return requestButton && requestButton->isSelected();
}

void RolloverViewController::showErrorView(std::string const& message)
{
    // Retry leads to `retryActionTapped`, which loads for the tab selected when it is tapped, not
    // for the one that failed.
    addErrorView(*this, message, weakCall(&RolloverViewController::retryActionTapped));
    showToastMessage(message);
}

void RolloverViewController::showNoRecordView(std::string const& message)
{
    // Each call adds another view, which is why the loaders call `removeNoRecordView` before they
    // ask again.
    auto noRecord = std::make_shared<NoRecordView>(mainScreenFrame());
    noRecord->descriptionLbl->setText(message);
    noRecord->titleLbl->setText("");
    view()->addSubview(noRecord);
}

void RolloverViewController::schemeList()
{
    removeNoRecordView();
    subscribeOverlaid<RolloverSchemesListReply>(
        viewModel->rolloverSchemes(API), viewModel->activity,
        [this](RolloverSchemesListReply const& reply) {
            if (!reply.success) {
                showErrorView(reply.message);
                return;
            }
            // A successful reply without a list leaves the present rows alone; only an actual
            // empty list brings up the notice.
            if (!reply.payload)
                return;
            std::vector<RolloverSchemeViewModel> rows;
            rows.reserve(reply.payload->size());
            for (auto const& scheme : *reply.payload)
                rows.push_back({ scheme });
            // The rows are stored before the reload, because the table reads its count and cells
            // from `dataSource`.
            dataSource.setValue(rows);
            if (rows.empty())
                showNoRecordView("No Schemes Found");
            tableView->reloadData();
        },
        [this](std::string const& message) { showErrorView(message); })
        .disposed(disposeBag);
}

void RolloverViewController::requestTapped(ui::Button* sender)
{
    removeNoRecordView();
    requestButton->setSelected(false);
    historyButton->setSelected(false);
    if (sender)
        sender->setSelected(true);
    // Read after the buttons are set, since the tab is derived from their state. The folio row is
    // then hidden or shown before `placeTable`, which looks at `isHidden`.
    bool const request = isRequestTab();
    folioView->setHidden(request);
    placeTable();
    requestSelectedView->setAlpha(request ? 1 : 0);
    historySelectedView->setAlpha(historyButton && historyButton->isSelected() ? 1 : 0);
    // Shows the rows this tab already has while the new request runs.
    tableView->reloadData();
    // The History tab asks for the folios only; the history itself waits for Done, and rows of a
    // folio chosen earlier stay until then.
    if (sender && sender == requestButton)
        schemeList();
    else
        fetchFolioList();
}

void RolloverViewController::fetchFolioList()
{
    folioTextField->resignFirstResponder();
    // Made before the request and copied into its handler, so it stands for the moment of asking
    // and not for the moment of the reply.
    EditingMoment asked;
    subscribeOverlaid<FolioRowsReply>(
        viewModel->folioList(transactionAPI), viewModel->activity,
        [this, asked](FolioRowsReply const& reply) {
            if (!reply.success) {
                showToastMessage(reply.message);
                return;
            }
            if (!reply.payload)
                return;
            // The folios are replaced before the picker reloads, as its count and titles are read
            // from them.
            folioViewModels = *reply.payload;
            pickerView->reloadAllComponents();
            // The user may have gone back to Request while the folios were on their way; the
            // picker is not raised there.
            if (historyButton->isSelected())
                asked.raise(folioTextField);
        },
        [this](std::string const& message) { showToastMessage(message); })
        .disposed(disposeBag);
}

void RolloverViewController::folioSelected()
{
    view()->endEditing(true);
    int const row = pickerView->selectedRow(0);
    if (row < 0 || static_cast<size_t>(row) >= folioViewModels.size())
        return;
    // `history` passes no folio along, so the view model must have the new one before it is
    // called. Rows of the old folio are dropped as well, so they do not stand under the new number
    // while the request runs or after it fails.
    viewModel->updateFolioNumber(folioViewModels[static_cast<size_t>(row)]);
    historyDataSource.setValue({});
    tableView->reloadData();
    history();
}

void RolloverViewController::history()
{
    removeNoRecordView();
    // Setting the new subscription disposes the previous one. If folio A and then folio B are
    // chosen quickly, a late reply for A cannot overwrite the rows of B.
    historyRequest_.setDisposable(subscribeOverlaid<RolloverHistoryRowsReply>(
        viewModel->rolloverHistory(API), viewModel->activity,
        [this](RolloverHistoryRowsReply const& reply) {
            if (!reply.success) {
                showErrorView(reply.message);
                return;
            }
            if (!reply.payload)
                return;
            historyDataSource.setValue(*reply.payload);
            if (reply.payload->empty())
                showNoRecordView("No Records Found");
            tableView->reloadData();
        },
        [this](std::string const& message) { showErrorView(message); }));
}

void RolloverViewController::removeNoConnectionView()
{
    removeErrorViews(*this);
}

void RolloverViewController::retryActionTapped()
{
    // The error view goes first, so a second failure puts up a fresh one instead of stacking on
    // the old. In History the request is repeated for the folio chosen last.
    removeNoConnectionView();
    if (isRequestTab())
        schemeList();
    else
        history();
}

void RolloverViewController::backTapped()
{
    if (auto* navigation = navigationController())
        navigation->popToRootViewController(true);
}

int RolloverViewController::numberOfRowsInComponent()
{
    return static_cast<int>(folioViewModels.size());
}

std::string RolloverViewController::titleForRow(int row)
{
    if (row < 0 || static_cast<size_t>(row) >= folioViewModels.size())
        return "";
    return folioViewModels[static_cast<size_t>(row)].folioModel.folioNumber.value_or("");
}

int RolloverViewController::numberOfRowsInSection(ui::TableView&, int)
{
    return static_cast<int>(isRequestTab() ? dataSource.value().size() : historyDataSource.value().size());
}

std::shared_ptr<ui::TableViewCell> RolloverViewController::cellForRowAt(ui::TableView& table, ui::IndexPath indexPath)
{
    auto const row = static_cast<size_t>(indexPath.row);
    if (isRequestTab()) {
        auto cell = table.dequeue<RolloverSchemeTableViewCell>("RolloverSchemeTableViewCell", indexPath);
        auto rows = dataSource.value();
        // The list can change before the table reloads, as when `folioSelected` empties the
        // history, so the row is checked again. A row out of range gets its cell back
        // unconfigured.
        if (cell && row < rows.size())
            cell->configureCell(rows[row]);
        return cell;
    }
    auto cell = table.dequeue<RolloverHistoryTableViewCell>("RolloverHistoryTableViewCell", indexPath);
    auto rows = historyDataSource.value();
    if (cell && row < rows.size())
        cell->configureCell(rows[row]);
    return cell;
}

double RolloverViewController::heightForRowAt(ui::TableView&, ui::IndexPath)
{
    return isRequestTab() ? RolloverSchemeTableViewCell::contentHeight : RolloverHistoryTableViewCell::contentHeight;
}

void RolloverViewController::didSelectRowAt(ui::TableView&, ui::IndexPath indexPath)
{
    // History rows lead nowhere; only a scheme opens a page.
    if (!isRequestTab())
        return;
    auto rows = dataSource.value();
    auto const row = static_cast<size_t>(indexPath.row);
    if (indexPath.row < 0 || row >= rows.size())
        return;
    auto page = instantiate<RolloverValueViewController>(AppStoryboard::rollover);
    auto* navigation = navigationController();
    if (!page || !navigation)
        return;
    // The scheme has to be handed over before the push: a page that loads without a model makes
    // one from an empty scheme.
    page->initializeViewModel(rows[row].rolloverSchemeModel);
    navigation->pushViewController(page, true);
}

}
