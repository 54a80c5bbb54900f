/*
 * Shows drafted folios in section 0 and unfinished transactions in section 1, and lets the user
 * delete or reopen them. Loading starts two independent requests, and each good reply with rows
 * goes through setFolios or setTransactions, which store the rows, reload that section and decide
 * on the empty notice. Buttons report a row index, which is turned into an id before anything is
 * sent. A row leaves the list only after the server has confirmed its delete.
 */
#include "app/Modules/SavedItems/View/SavedItemsListViewController.h"

#include "app/CustomViews/AppFonts.h"
#include "app/CustomViews/ListEmptyStates.h"
#include "app/Helper/OverlaidRequest.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/FolioCreation/View/FolioCreationPageViewController.h"
#include "app/Modules/FolioCreation/View/FolioPageSupport.h"
#include "app/Modules/LoginAndRegistration/ViewModel/ProfileSharedManager.h"
#include "app/Modules/SavedItems/DataController/SavedItemsDataController.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Nib.h"

#include <algorithm>

namespace plenwick {

namespace {

// Used for both the reported header height and the header view's frame, which have to agree.
constexpr double headerHeight = 40;

// Gives null for an index outside the list: with 3 rows, 0 to 2 give a row, while -1 and 3 do not.
// The pointer is good only until the list is replaced.
template<class Row>
Row const* rowAt(std::vector<Row> const& rows, int index)
{
    return index >= 0 && static_cast<size_t>(index) < rows.size() ? &rows[static_cast<size_t>(index)] : nullptr;
}

// A row without an id gives "", which SavedItemsDataController answers with a failure instead of a
// request.
std::string transactionIdOf(SavedItemsCellViewModel const& row)
{
    return row.savedTransactionModel.transactionId.value_or("");
}

std::string folioIdOf(SavedFolioViewModel const& row)
{
    return row.savedFoliosModel ? row.savedFoliosModel->folioId.value_or("") : "";
}

}

SavedItemsListViewController::SavedItemsListViewController()
    : API(std::make_shared<SavedItemsDataController>())
{
}

SavedItemsListViewController::~SavedItemsListViewController() = default;

void SavedItemsListViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    // The overlay is bound before the first requests so that it covers them too.
    overlayWhileBusy(viewModel.activity).disposed(disposeBag);
    // The section headers take their width from this, so it is set before any rows can arrive.
    screenWidth = view()->bounds().width();
    configureUI();
    savedFolios();
    savedTransactions();
}

void SavedItemsListViewController::configureUI()
{
    tableView->estimatedRowHeight = 110;
    tableView->rowHeight = ui::TableView::automaticDimension;
    tableView->dataSource = selfAs<ui::TableViewDataSource>();
    tableView->delegate = selfAs<ui::TableViewDelegate>();
    // The identifiers must match the ones cellForRowAt passes on, or the dequeue finds no
    // registered cell.
    tableView->registerCell("SavedItemsTableCell", [] { return ui::Nib::load<SavedItemsTableCell>("SavedItemsTableCell"); });
    tableView->registerCell("SavedFolioTableViewCell", [] { return ui::Nib::load<SavedFolioTableViewCell>("SavedFolioTableViewCell"); });
    tableView->setHidden(false);
}

void SavedItemsListViewController::setTransactions(std::vector<SavedItemsCellViewModel> rows)
{
    // The rows are stored before the reload because the table's callbacks read them from this
    // member.
    tableViewDataSource_ = std::move(rows);
    transactionsRead_ = true;
    // Reloading the whole section also renews the tags. After the second of three rows is deleted,
    // the third becomes row 1, and its buttons must stop reporting 2.
    tableView->reloadSections({ 1 }, false);
    showWhetherAnythingSaved();
}

void SavedItemsListViewController::setFolios(std::vector<SavedFolioViewModel> rows)
{
    savedFoliosDataSource_ = std::move(rows);
    foliosRead_ = true;
    tableView->reloadSections({ 0 }, false);
    showWhetherAnythingSaved();
}

// Runs after either list changes. Both must have been read, since one empty list proves nothing
// while the other is outstanding: with no folios and the transactions still loading, no notice
// appears. The old notice is removed first, so repeated calls do not stack them and new rows clear
// it.
void SavedItemsListViewController::showWhetherAnythingSaved()
{
    removeNoRecordView();
    if (foliosRead_ && transactionsRead_ && savedFoliosDataSource_.empty() && tableViewDataSource_.empty())
        addNoRecordsFoundView(*this);
}

void SavedItemsListViewController::savedFolios()
{
    subscribeOverlaid<SavedFolioRowsReply>(
        viewModel.savedFolio(API), viewModel.activity,
        [this](SavedFolioRowsReply const& reply) {
            // A failure shows only a toast and does not mark the folios as read, so a failed
            // request alone is not shown as an empty list.
            if (!reply.success)
                showToastMessage(reply.message);
            else if (reply.payload)
                setFolios(*reply.payload);
        },
        [this](std::string const& message) { showToastMessage(message); })
        .disposed(disposeBag);
}

void SavedItemsListViewController::savedTransactions()
{
    subscribeOverlaid<SavedItemRowsReply>(
        viewModel.savedTransaction(API), viewModel.activity,
        [this](SavedItemRowsReply const& reply) {
            // Unlike a folio failure, this one also puts up the error view with its retry.
            if (!reply.success)
                showRequestError(reply.message);
            else if (reply.payload)
                setTransactions(*reply.payload);
            else {
                // A good reply without rows still counts as an answer, so the empty notice can
                // appear; rows already held are left as they are.
                transactionsRead_ = true;
                showWhetherAnythingSaved();
            }
        },
        [this](std::string const& message) { showRequestError(message); })
        .disposed(disposeBag);
}

void SavedItemsListViewController::showRequestError(std::string const& message)
{
    addErrorView(*this, message, weakCall(&SavedItemsListViewController::retryActionTapped));
    showToastMessage(message);
}

void SavedItemsListViewController::retryActionTapped()
{
    // The old error view goes first, so that a second failure does not add another on top. Both
    // lists are then asked for again, whichever of them failed.
    removeErrorViews(*this);
    savedFolios();
    savedTransactions();
}

int SavedItemsListViewController::numberOfSections(ui::TableView&)
{
    return 2;
}

int SavedItemsListViewController::numberOfRowsInSection(ui::TableView&, int section)
{
    return static_cast<int>(section == 0 ? savedFoliosDataSource_.size() : tableViewDataSource_.size());
}

std::shared_ptr<ui::TableViewCell> SavedItemsListViewController::cellForRowAt(ui::TableView& table, ui::IndexPath indexPath)
{
    std::shared_ptr<ui::TableViewCell> cell;
    if (indexPath.section == 0)
        cell = configuredRow<SavedFolioTableViewCell, SavedFolioItemCellDelegate>(table, indexPath, savedFoliosDataSource_, "SavedFolioTableViewCell");
    else if (indexPath.section == 1)
        cell = configuredRow<SavedItemsTableCell, SavedItemCellDelegate>(table, indexPath, tableViewDataSource_, "SavedItemsTableCell");
    // The table needs a cell for every row it asks about, so a row out of range or a failed
    // dequeue gives a blank one.
    return cell ? cell : std::make_shared<ui::TableViewCell>();
}

// Shared by both sections, so Cell must offer delegate, deleteButton, editButton and a configCell
// that takes Row.
template<class Cell, class Delegate, class Row>
std::shared_ptr<Cell> SavedItemsListViewController::configuredRow(ui::TableView& table, ui::IndexPath indexPath, std::vector<Row> const& rows,
    char const* identifier)
{
    auto const* row = rowAt(rows, indexPath.row);
    auto cell = table.dequeue<Cell>(identifier, indexPath);
    if (!row || !cell)
        return nullptr;
    // Delegate and tags are set on each pass because a dequeued cell may still carry those of
    // another row.
    cell->delegate = selfAs<Delegate>();
    for (auto* button : { cell->deleteButton.get(), cell->editButton.get() })
        if (button)
            button->tag = indexPath.row; // the row the button reports
    cell->configCell(*row);
    return cell;
}

// An empty section gets height 0, in step with viewForHeaderInSection, which returns no view for
// it.
double SavedItemsListViewController::heightForHeaderInSection(ui::TableView& table, int section)
{
    return numberOfRowsInSection(table, section) > 0 ? headerHeight : 0;
}

std::shared_ptr<ui::View> SavedItemsListViewController::viewForHeaderInSection(ui::TableView& table, int section)
{
    if (numberOfRowsInSection(table, section) == 0)
        return nullptr;
    return createViewForSection(section);
}

std::shared_ptr<ui::View> SavedItemsListViewController::createViewForSection(int section) const
{
    auto header = std::make_shared<ui::View>(ui::Rect { 0, 0, screenWidth, headerHeight });
    header->setBackgroundColor(ui::Color::white());
    auto label = std::make_shared<ui::Label>(ui::Rect { 21, 0, screenWidth, headerHeight });
    label->setFont(AppFonts::regular(14));
    label->setTextColor(ui::Color::white(115.0 / 255, 1));
    label->setBackgroundColor(ui::Color::white());
    // The count is taken from the held rows, so three drafts give "Drafted Folio (3)". Reloading
    // the section after a delete brings it up to date.
    auto count = section == 0 ? savedFoliosDataSource_.size() : tableViewDataSource_.size();
    label->setText(std::string(section == 0 ? "Drafted Folio" : "Unfinished Transactions") + " (" + std::to_string(count) + ")");
    header->addSubview(label);
    return header;
}

void SavedItemsListViewController::deleteButtonTapped(int index)
{
    auto const* row = rowAt(tableViewDataSource_, index);
    // The id is taken now and captured by value, because the list may be replaced before the user
    // confirms and the index would then point at another row.
    auto id = row ? transactionIdOf(*row) : std::string();
    confirmDelete(*this, [this, id] { deleteTransaction(id); });
}

void SavedItemsListViewController::deleteTransaction(std::string const& transactionID)
{
    deleteRow(viewModel.deleteSavedTransaction(API, transactionID), transactionID, tableViewDataSource_, transactionIdOf,
        [this](auto rows) { setTransactions(std::move(rows)); });
}

void SavedItemsListViewController::deleteFolioButtonTapped(int index)
{
    auto const* row = rowAt(savedFoliosDataSource_, index);
    auto id = row ? folioIdOf(*row) : std::string();
    confirmDelete(*this, [this, id] { deleteFolio(id); });
}

void SavedItemsListViewController::deleteFolio(std::string const& folioID)
{
    deleteRow(viewModel.deleteSavedFolio(API, folioID), folioID, savedFoliosDataSource_, folioIdOf,
        [this](auto rows) { setFolios(std::move(rows)); });
}

// Sends the delete and, once it succeeds, removes the row and passes the remaining list to set.
// The rows are captured by reference so that the list is searched as it stands when the reply
// arrives. They must therefore be a member of this controller, not a temporary. The id is copied,
// since the caller's string may be gone by then.
template<class Row, class IdOf, class Set>
void SavedItemsListViewController::deleteRow(rx::Observable<StatusReply> const& request, std::string const& id, std::vector<Row> const& rows,
    IdOf idOf, Set set)
{
    subscribeOverlaid<StatusReply>(
        request, viewModel.activity,
        [this, id, &rows, idOf, set](StatusReply const& reply) {
            if (!reply.success) {
                showToastMessage(reply.message);
                return;
            }
            // The first row of that id goes; an id no longer listed changes nothing.
            auto found = std::ranges::find_if(rows, [&](Row const& row) { return idOf(row) == id; });
            // The method also returns before the toast here, so the server's message is not shown.
            if (found == rows.end())
                return;
            // The rows are const here, so a copy is edited and handed over whole. The iterator
            // belongs to the old list, hence the offset: a match at position 1 erases kept.begin()
            // + 1.
            auto kept = rows;
            kept.erase(kept.begin() + (found - rows.begin()));
            set(std::move(kept));
            showToastMessage(reply.message);
        },
        [this](std::string const& message) { showToastMessage(message); })
        .disposed(disposeBag);
}

void SavedItemsListViewController::editButtonTapped(int index)
{
    auto const* row = rowAt(tableViewDataSource_, index);
    if (!row)
        return;
    // The flow is chosen by the server's transactionType code, not by the type text shown on the
    // row.
    reinitiateTransaction(transactionIdOf(*row), row->savedTransactionModel.transactionType.value_or(""));
}

void SavedItemsListViewController::editFolioButtonTapped(int index)
{
    auto const* row = rowAt(savedFoliosDataSource_, index);
    // A row that is gone leads to an empty id, so the user gets the failure message;
    // editButtonTapped does nothing in that case.
    savedFolioDetail(row ? folioIdOf(*row) : std::string());
}

void SavedItemsListViewController::savedFolioDetail(std::string const& folioID)
{
    subscribeOverlaid<SavedFolioDetailReply>(
        viewModel.savedFolioDetail(API, folioID), viewModel.activity,
        [this](SavedFolioDetailReply const& reply) {
            // An empty wizard here would save a second copy of the draft.
            if (!reply.success || !reply.payload) {
                // The message of a good reply does not describe a failure, so a missing payload is
                // reported with the generic text.
                showToastMessage(reply.success ? std::string(genericFailureMessage) : reply.message);
                return;
            }
            auto wizard = instantiate<FolioCreationPageViewController>(AppStoryboard::folio);
            if (!wizard)
                return;
            auto const& profile = ProfileSharedManager::shared().profileInvestorViewModel;
            // The draft carries the requested folio id, set by SavedItemsDataController, so later
            // saves update it. The profile is optional, and the wizard opens without one if none
            // is held.
            wizard->updateData(reply.payload, profile ? std::optional<InvestorProfileModel>(profile->investorProfileModel) : std::nullopt, false);
            if (auto* navigation = navigationController())
                navigation->pushViewController(wizard, true);
        },
        [this](std::string const& message) { showToastMessage(message); })
        .disposed(disposeBag);
}

void SavedItemsListViewController::backButtonTapped()
{
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}

}
