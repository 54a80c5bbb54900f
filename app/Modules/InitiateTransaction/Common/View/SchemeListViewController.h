// SchemeListViewController.h - the full-screen scheme picker of the transaction flows.
#pragma once

#include "app/CustomViews/NoRecordViewProtocol.h"
#include "app/Helper/Enums/TransactType.h"
#include "app/Helper/ToastMessage.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/SwitchListViewModel.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Subjects.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/SearchBar.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plenwick {

class MakeTransactionAPI;
class SchemeListProtocol;

/// In source mode (`isSource`) lists the schemes of `folio` for the type (for instant
/// redemption, those open for it); in target mode every scheme enabled for the type, with the
/// scheme-type filter. Loads once; search and filter work on the loaded rows. A tapped row goes
/// to `delegate` once and the screen pops itself; Back pops without telling anyone.
class SchemeListViewController : public ui::ViewController,
                                 public ui::SearchBarDelegate,
                                 public NoRecordViewProtocol,
                                 public ToastMessage {
public:
    SchemeListViewController();
    ~SchemeListViewController() override;

    ui::Outlet<ui::TableView> tableView { this, "tableView" };
    ui::Outlet<ui::Button> filterButton { this, "filterButton" };
    ui::Outlet<ui::Button> searchButton { this, "searchButton" };
    ui::Outlet<ui::View> searchView { this, "searchView" };
    ui::Outlet<ui::SearchBar> searchBar { this, "searchBar" };

    SwitchListViewModel viewModel;
    /// The rows shown.
    rx::Variable<std::vector<SchemeCellViewModel>> dataSource { {} };
    /// Source mode: the folio whose schemes are listed.
    std::optional<std::string> folio;
    /// The page that opened the list.
    std::weak_ptr<SchemeListProtocol> delegate;
    /// Target mode: whether the transaction goes through a distributor.
    std::optional<bool> isDistributor;
    bool isSource = false;
    /// The scheme type in force.
    std::string filterType = allSchemeTypes;
    std::optional<TransactType> transactionType;
    /// Where the lists come from.
    std::shared_ptr<MakeTransactionAPI> API;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void filterTapped();
    void searchTapped();
    void dismissSearchTapped();
    void backTapped();

    void didApplyFilter(std::string const& schemeType);
    void textDidChange(ui::SearchBar& searchBar, std::string const& searchText) override;
    void searchBarSearchButtonClicked(ui::SearchBar& searchBar) override;

private:
    void load(rx::Observable<SchemeRowsReply> const& rows);
    void showNoSchemes();
    /// Shows or hides the search box; the list starts under it, or under the header without it.
    void showSearch(bool shown);
    void rowTapped(SchemeCellViewModel const& row);

public:
    rx::DisposeBag disposeBag;
};

}
