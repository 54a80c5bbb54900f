// SchemeFilterViewController.h - the modal pick of one scheme type.
#pragma once

#include "app/Helper/ToastMessage.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/SchemeFilterViewModel.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/ViewController.h"

#include <functional>
#include <memory>
#include <string>

namespace plenwick {

class MakeTransactionAPI;

/// Lists the server's scheme types with `selectedType` marked; a tapped row takes the mark,
/// Apply hands the marked type to `onApplyFilter` and closes, the cross closes without a word.
class SchemeFilterViewController : public ui::ViewController, public ToastMessage {
public:
    SchemeFilterViewController();
    ~SchemeFilterViewController() override;

    ui::Outlet<ui::TableView> tableView { this, "tableView" };

    SchemeFilterViewModel viewModel;
    /// The marked type; the presenting list sets its type in force.
    std::string selectedType = "ALL";
    /// Told the filter on Apply (the list's `weakCall`).
    std::function<void(std::string const&)> onApplyFilter;
    /// Where the types come from.
    std::shared_ptr<MakeTransactionAPI> API;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void applyFilterTapped();
    void crossTapped();

private:
    void schemeType();

public:
    rx::DisposeBag disposeBag;
};

}
