// SavedItemsListViewController.h - drafted folios and unfinished transactions.
#pragma once

#include "app/CustomViews/NoRecordViewProtocol.h"
#include "app/Helper/ToastMessage.h"
#include "app/Modules/SavedItems/View/SavedItemCells.h"
#include "app/Modules/SavedItems/ViewModel/SavedItemsViewModel.h"
#include "app/Shell/FloatingButtonRule.h"
#include "app/Shell/Reinitiate.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/TableView.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <vector>

namespace plenwick {

/// Section 0 the drafted folios, section 1 the unfinished transactions, each loaded once (and
/// on Retry). A row is deleted after a confirmation or resumed: a transaction in its own flow,
/// a drafted folio in the folio wizard. Opened by the home screen's saved-items tile.
class SavedItemsListViewController : public ui::ViewController, public ShowsFloatingButton,
                                     public ui::TableViewDataSource,
                                     public ui::TableViewDelegate,
                                     public SavedItemCellDelegate,
                                     public SavedFolioItemCellDelegate,
                                     public ToastMessage,
                                     public NoRecordViewProtocol,
                                     public Reinitiate {
public:
    SavedItemsListViewController();
    ~SavedItemsListViewController() override;

    ui::Outlet<ui::TableView> tableView { this, "tableView" };
    double screenWidth = 375;
    SavedItemsViewModel viewModel;
    /// The app's data controller unless a test gives another.
    std::shared_ptr<SavedItemsAPI> API;
    std::vector<SavedItemsCellViewModel> const& tableViewDataSource() const { return tableViewDataSource_; }
    std::vector<SavedFolioViewModel> const& savedFoliosDataSource() const { return savedFoliosDataSource_; }

    void viewDidLoad() override;
    void backButtonTapped();

    int numberOfSections(ui::TableView&) override;
    int numberOfRowsInSection(ui::TableView&, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAt(ui::TableView&, ui::IndexPath indexPath) override;
    double heightForHeaderInSection(ui::TableView&, int section) override;
    std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView&, int section) override;

    void deleteButtonTapped(int index) override;
    void editButtonTapped(int index) override;
    void deleteFolioButtonTapped(int index) override;
    void editFolioButtonTapped(int index) override;
    void retryActionTapped();

    rx::DisposeBag disposeBag;

protected:
    ui::ViewController& reinitiatingScreen() override { return *this; }
    rx::DisposeBag& reinitiateBag() override { return disposeBag; }

private:
    void configureUI();
    void savedFolios();
    void savedTransactions();
    void setTransactions(std::vector<SavedItemsCellViewModel> rows);
    void setFolios(std::vector<SavedFolioViewModel> rows);
    /// Once both lists are read, says nothing is saved while neither holds a row.
    void showWhetherAnythingSaved();
    std::shared_ptr<ui::View> createViewForSection(int section) const;
    void deleteTransaction(std::string const& transactionID);
    void deleteFolio(std::string const& folioID);
    void savedFolioDetail(std::string const& folioID);
    void showRequestError(std::string const& message);
    template<class Row, class IdOf, class Set>
    void deleteRow(rx::Observable<StatusReply> const& request, std::string const& id, std::vector<Row> const& rows, IdOf idOf, Set set);
    template<class Cell, class Delegate, class Row>
    std::shared_ptr<Cell> configuredRow(ui::TableView& table, ui::IndexPath indexPath, std::vector<Row> const& rows, char const* identifier);

    std::vector<SavedItemsCellViewModel> tableViewDataSource_;
    std::vector<SavedFolioViewModel> savedFoliosDataSource_;
    bool foliosRead_ = false;
    bool transactionsRead_ = false;
};

}
