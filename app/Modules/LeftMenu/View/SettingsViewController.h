// SettingsViewController.h - the settings list: one row, Logout.
#pragma once

#include "app/Helper/ToastMessage.h"
#include "app/Shell/Logout.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/ViewController.h"

namespace plenwick {

// The forward declaration is enough while the outlet only names the type; code that reaches into
// the label needs the full class.
class TitleLabel;

class SettingsTableViewCell final : public ui::TableViewCell {
public:
    using ui::TableViewCell::TableViewCell;
    // Defined out of line, so that files including this header do not have to generate the cell's
    // destruction with TitleLabel still incomplete.
    ~SettingsTableViewCell() override;

    ui::Outlet<TitleLabel> titleLabel { this, "titleLabel" };
};

/// Selecting the row asks to log out. No screen opens it.
class SettingsViewController : public ui::ViewController,
                               public ui::TableViewDataSource,
                               public ui::TableViewDelegate,
                               public ToastMessage,
                               public Logout {
public:
    SettingsViewController();
    ~SettingsViewController() override;

    ui::Outlet<ui::TableView> settingsTableView { this, "settingsTableView" };
    // Shared with the Logout base through logoutDisposeBag(): subscriptions put here by either
    // side end, at the latest, when this controller is destroyed.
    rx::DisposeBag disposeBag;

    void viewDidLoad() override;
    void backAction();

    int numberOfRowsInSection(ui::TableView&, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAt(ui::TableView&, ui::IndexPath indexPath) override;
    double heightForRowAt(ui::TableView&, ui::IndexPath) override;
    void didSelectRowAt(ui::TableView&, ui::IndexPath) override;

protected:
    // Hands out the controller's own bag by reference, so the reference must not outlive the
    // controller.
    rx::DisposeBag& logoutDisposeBag() override { return disposeBag; }
};

}
