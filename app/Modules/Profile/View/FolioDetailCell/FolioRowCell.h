// FolioRowCell.h - a row of a folio's sub-list: a heading over caption-and-value lines.
#pragma once

#include "platform/ui/TableViewCell.h"

#include <vector>

namespace ui {
class Label;
}

namespace plenwick {

/// Every text of the row takes the lines it needs at the width its nib gave it, the nib's
/// height holding its first, and what lies lower moves down by the lines it took more: a long
/// bank name or address on a narrow phone wraps instead of being cut short.
class FolioRowCell : public ui::TableViewCell {
public:
    FolioRowCell();
    explicit FolioRowCell(ui::Coder const& coder);
    ~FolioRowCell() override;

    /// The nib names the row's parts, top to bottom: texts (a heading, a line's caption and
    /// value side by side), which it lets take any number of lines, then the views below them.
    void addText(ui::Label* label, ui::Label* beside = nullptr);
    void addBelowTexts(ui::View* view);

    /// The row's height for the texts it shows now.
    double fittedHeight() const;

    void awakeFromNib() override;
    void layoutSubviews() override;

private:
    struct Text {
        ui::Label* label = nullptr;
        ui::Label* beside = nullptr;
        double nibY = 0;
        double nibHeight = 0;
    };
    struct Below {
        ui::View* view = nullptr;
        double nibY = 0;
    };

    /// The lines the label takes beyond its first one, in points.
    static double growth(ui::Label const* label);
    /// What the text takes beyond its nib's height.
    static double growth(Text const& text);

    std::vector<Text> texts_;
    std::vector<Below> below_;
    double nibHeight_ = 0;
};

}
