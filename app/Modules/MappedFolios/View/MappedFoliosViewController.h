// MappedFoliosViewController.h - an existing investor's folios, before the first entry.
#pragma once

#include "app/CustomViews/NoRecordViewProtocol.h"
#include "app/Helper/ToastMessage.h"
#include "app/Modules/MappedFolios/ViewModel/MappedFolioCellViewModel.h"
#include "app/Shell/Logout.h"
#include "app/Shell/TabInitializer.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Subjects.h"
#include "platform/ui/Color.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/ViewController.h"

#include <optional>
#include <string>
#include <vector>

namespace plenwick {

/// Greets the investor, lists the folios the server maps to them (asked again at every
/// appearance) and offers Next, which installs the signed-in root once a list has arrived, and
/// Logout, which is off while a request runs.
class MappedFoliosViewController : public ui::ViewController, public ToastMessage, public TabInitializer, public Logout, public NoRecordViewProtocol {
public:
    MappedFoliosViewController();
    ~MappedFoliosViewController() override;

    ui::Outlet<ui::TableView> tableView { this, "tableView" };
    ui::Outlet<ui::Button> logoutButton { this, "logoutButton" };
    ui::Outlet<ui::Button> nextButton { this, "nextButton" };
    ui::Outlet<ui::Label> investorNameLabel { this, "investorNameLabel" };
    /// The first name, set by the profile fetch before the push.
    std::optional<std::string> investorName;
    /// The rows; none until a list has arrived.
    std::optional<rx::Variable<std::vector<MappedFolioCellViewModel>>> const& dataSource() const { return dataSource_; }
    /// Makes Next blue and active and shows the rows.
    void setDataSource(rx::Variable<std::vector<MappedFolioCellViewModel>> rows);

    /// "Hi <name>!", or "Hi!" without a name; binds the list, asked for at each appearance.
    void viewDidLoad() override;
    /// Tells the view model, which asks for the list.
    void viewWillAppear(bool animated) override;
    bool prefersStatusBarHidden() const override { return true; }

    virtual void logoutAction();
    virtual void nextAction();

    static constexpr ui::Color nextActiveColor = ui::Color::rgb255(36, 133, 189);

private:
    void bindViewModel();

    std::optional<rx::Variable<std::vector<MappedFolioCellViewModel>>> dataSource_;
    rx::PublishSubject<rx::Unit> appearances_;
    rx::DisposeBag rowsBag_; // the current rows' binding

public:
    rx::DisposeBag disposeBag;

protected:
    rx::DisposeBag& logoutDisposeBag() override { return disposeBag; }
};

}
