// AumDetailsViewController.h - one asset class: its share, value and top schemes.
#pragma once

#include "app/Modules/Dashboard/ViewModel/AumDetailsViewModel.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Subjects.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/ViewController.h"

#include <optional>

namespace plenwick {

class PageHeadingLabel;

class TopSchemeTableViewCell final : public ui::TableViewCell {
public:
    using ui::TableViewCell::TableViewCell;
    ~TopSchemeTableViewCell() override;

    PageHeadingLabel* titleLabel = nullptr;
    ui::Label* amountLabel = nullptr;

    void configureCell(TopSchemeCellViewModel const& cellVM);
};

/// Sends nothing: everything comes from the class the overview page hands over.
class AumDetailsViewController final : public ui::ViewController {
public:
    AumDetailsViewController();
    ~AumDetailsViewController() override;

    ui::TableView* tableView = nullptr;
    ui::Label* titleLabel = nullptr;
    ui::Label* percentLabel = nullptr;
    ui::Label* amountLabel = nullptr;
    ui::View* headerView = nullptr;
    ui::View* navBarView = nullptr;
    ui::Label* headerLabel = nullptr;
    ui::View* statusView = nullptr;
    /// Set by the opener before the view loads.
    std::optional<AumDetailsViewModel> viewModel;
    rx::Variable<std::vector<TopSchemeCellViewModel>> dataSource { {} };

    void viewDidLoad() override;
    void setupView();
    void backTapped();

    rx::DisposeBag disposeBag;
};

}
