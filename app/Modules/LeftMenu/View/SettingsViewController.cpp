/*
 * Shows a table with a single row, "Logout", and logs out when it is tapped. The screen is both
 * data source and delegate of its table, so it supplies the cell and its height and receives the
 * tap.
 */
#include "app/Modules/LeftMenu/View/SettingsViewController.h"

#include "app/CustomViews/TitleLabel.h"
#include "platform/store/LocalizationTable.h"
#include "platform/ui/NavigationController.h"

namespace plenwick {

SettingsTableViewCell::~SettingsTableViewCell() = default;

SettingsViewController::SettingsViewController() = default;
SettingsViewController::~SettingsViewController() = default;

void SettingsViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    settingsTableView->dataSource = selfAs<ui::TableViewDataSource>();
    settingsTableView->delegate = selfAs<ui::TableViewDelegate>();
}

int SettingsViewController::numberOfRowsInSection(ui::TableView&, int)
{
    return 1;
}

std::shared_ptr<ui::TableViewCell> SettingsViewController::cellForRowAt(ui::TableView& table, ui::IndexPath indexPath)
{
    auto cell = table.dequeue<SettingsTableViewCell>("SettingsTableViewCell", indexPath);
    // The table always gets a cell, if only a blank one when the registered kind cannot be had.
    if (!cell)
        return std::make_shared<ui::TableViewCell>();
    if (cell->titleLabel)
        cell->titleLabel->setText(store::localizedString("Logout"));
    return cell;
}

double SettingsViewController::heightForRowAt(ui::TableView&, ui::IndexPath)
{
    return 70;
}

void SettingsViewController::didSelectRowAt(ui::TableView&, ui::IndexPath)
{
    // The index path is ignored, which holds only while there is one row; a second row would log
    // out as well.
    logout();
}

void SettingsViewController::backAction()
{
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}

}
