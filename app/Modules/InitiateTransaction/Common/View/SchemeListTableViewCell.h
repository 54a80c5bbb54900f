// SchemeListTableViewCell.h - a row of the scheme list: the scheme's name.
#pragma once

#include "app/Modules/InitiateTransaction/Common/ViewModel/SchemeCellViewModel.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/TableViewCell.h"

#include <optional>

namespace plenwick {

class DarkContentLabel;

class SchemeListTableViewCell : public ui::TableViewCell {
public:
    using ui::TableViewCell::TableViewCell;
    ~SchemeListTableViewCell() override;

    ui::Outlet<DarkContentLabel> titleLabel { this, "titleLabel" };

    std::optional<SchemeCellViewModel> const& schemeCellViewModel() const { return schemeCellViewModel_; }
    /// Binds the row's name to `titleLabel` until the next row is set (a reused cell drops the
    /// old row's binding); none binds nothing.
    void setSchemeCellViewModel(std::optional<SchemeCellViewModel> row);

    /// A selected row shows the grid selection pattern behind it.
    void showGridSelection();

private:
    std::optional<SchemeCellViewModel> schemeCellViewModel_;

public:
    rx::DisposeBag disposeBag;
};

}
