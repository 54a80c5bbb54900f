// MyFolioDetailTableCell.h - a holding of one folio, with its Transact button.
#pragma once

#include "app/Modules/MyFolio/View/HoldingTableCell.h"
#include "platform/ui/Outlet.h"

#include <memory>

namespace ui {
class Button;
}

namespace plenwick {

class MyFolioDetailCellDelegate;

class MyFolioDetailTableCell final : public HoldingTableCell {
public:
    using HoldingTableCell::HoldingTableCell;
    ~MyFolioDetailTableCell() override;

    /// Its tag is the row.
    ui::Outlet<ui::Button> transactButton { this, "transactButton" };
    std::weak_ptr<MyFolioDetailCellDelegate> delegate;

    /// Tells the delegate the button's tag; nothing without one.
    void transactButtonTapped();
};

}
