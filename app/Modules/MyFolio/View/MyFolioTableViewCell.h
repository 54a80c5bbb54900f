// MyFolioTableViewCell.h - a row with one folio number.
#pragma once

#include "platform/ui/Outlet.h"
#include "platform/ui/TableViewCell.h"

namespace plenwick {

class CardView;
class LightContentLabel;
struct MyFolioCellViewModel;
struct MappedFolioCellViewModel;

/// Shared by the folio list and the profile's folios.
class MyFolioTableViewCell final : public ui::TableViewCell {
public:
    using ui::TableViewCell::TableViewCell;
    ~MyFolioTableViewCell() override;

    ui::Outlet<CardView> cardView { this, "cardView" };
    ui::Outlet<LightContentLabel> folioNumberLabel { this, "folioNumberLabel" };

    void configCell(MyFolioCellViewModel const& cellViewModel);
    void configCell(MappedFolioCellViewModel const& cellViewModel);
};

}
