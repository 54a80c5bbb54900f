/*
 * Styles the title once when the cell is loaded from its nib and hides the highlight before each
 * reuse, so a recycled cell doesn't carry over its previous row's highlight.
 */
#include "app/Modules/Tabbar/View/LeftMenuTableViewCell.h"

#include "app/CustomViews/AppFonts.h"
#include "platform/ui/Label.h"

namespace plenwick {

LeftMenuTableViewCell::~LeftMenuTableViewCell() = default;

void LeftMenuTableViewCell::awakeFromNib()
{
    ui::TableViewCell::awakeFromNib();
    titleLable->setFont(AppFonts::regular(12));
    titleLable->setTextColor(ui::Color::white());
}

void LeftMenuTableViewCell::prepareForReuse()
{
    ui::TableViewCell::prepareForReuse();
    selectedHighlightView->setHidden(true);
}

}
