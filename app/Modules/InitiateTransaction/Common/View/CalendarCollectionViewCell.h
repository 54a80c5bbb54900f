// CalendarCollectionViewCell.h - one month of the month/year picker.
#pragma once

#include "platform/ui/CollectionViewCell.h"
#include "platform/ui/Outlet.h"

namespace plenwick {

class TitleLabel;

/// A month's name on a bordered background; a selected month turns blue with white text.
class CalendarCollectionViewCell : public ui::CollectionViewCell {
public:
    CalendarCollectionViewCell();
    explicit CalendarCollectionViewCell(ui::Coder const& coder);
    ~CalendarCollectionViewCell() override;

    /// Outlets into the cell's own tree.
    ui::Outlet<TitleLabel> titleLabel { this, "titleLabel" };
    ui::Outlet<ui::View> bgView { this, "bgView" };

    void awakeFromNib() override;
    void setSelected(bool selected) override;
    /// Keeps the background and the title across the whole cell, as their autoresizing does.
    void layoutSubviews() override;

    static constexpr ui::Color selectedColor = ui::Color::rgb255(36, 133, 189);
    static constexpr ui::Color lineGrey = ui::Color::white(230.0 / 255, 1);
};

}
