// FilterSheetViewController.h - what the history's and the favourites' filter sheets share.
#pragma once

#include "app/Modules/Transactions/View/FilterTextFieldDelegate.h"
#include "app/Modules/Transactions/ViewModel/TransactionFilterViewModel.h"
#include "platform/ui/TableView.h"
#include "platform/ui/ViewController.h"

#include <optional>
#include <string>
#include <vector>

namespace plenwick {

/// A table of titled sections of filter rows under white headers, built once when the sheet
/// loads; close leaves without handing anything back. The floating transact button hides.
class FilterSheetViewController : public ui::ViewController,
                                  public ui::TableViewDataSource,
                                  public ui::TableViewDelegate,
                                  public FilterTextFieldDelegate {
public:
    ~FilterSheetViewController() override;

    std::vector<Section> sections;

    void viewWillAppear(bool animated) override;
    void dissmissTapped();

    int numberOfSections(ui::TableView&) override;
    int numberOfRowsInSection(ui::TableView&, int section) override;
    std::optional<std::string> titleForHeaderInSection(ui::TableView&, int section) override;
    double heightForHeaderInSection(ui::TableView&, int section) override;
    void willDisplayHeaderView(ui::TableView&, ui::View& view, int section) override;

protected:
    /// Takes the sections and makes the sheet the table's source and delegate.
    void loadTable(ui::TableView* table, std::vector<Section> built);
};

}
