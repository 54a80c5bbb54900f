// FolioTableViewCell.h - a row with one folio number.
#pragma once

#include "platform/ui/Outlet.h"
#include "platform/ui/TableViewCell.h"

namespace plenwick {

class TitleLabel;

/// The mapped folios' "FolioCell" row.
class FolioTableViewCell : public ui::TableViewCell {
public:
    using ui::TableViewCell::TableViewCell;
    ~FolioTableViewCell() override;

    ui::Outlet<TitleLabel> folioLabel { this, "folioLabel" };
};

}
