/*
 * Gives the filter tables their shared look: header colours and font, and an image slice behind
 * each row, picked by its place in the section so that the rows join into one card.
 */
#include "app/Modules/Transactions/View/FilterSheetTable.h"

#include "app/CustomViews/AppFonts.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewHeaderFooterView.h"

namespace plenwick {

void styleFilterHeader(ui::View& view)
{
    view.setTintColor(ui::Color::white());
    auto* header = dynamic_cast<ui::TableViewHeaderFooterView*>(&view);
    // A view of another class has no title label to style and keeps just the white tint.
    if (!header)
        return;
    header->setBackgroundColor(ui::Color::white());
    header->textLabel()->setTextColor(ui::Color::rgb255(215, 219, 220));
    header->textLabel()->setFont(AppFonts::regular(14));
}

char const* filterCardImage(ui::IndexPath indexPath, int rowsInSection)
{
    // The first row is tested before the last, so a section with a single row gets the top slice.
    // Three rows give top, middle, bottom.
    if (indexPath.row == 0)
        return "ic_cardTopShadow";
    return indexPath.row + 1 == rowsInSection ? "ic_cardBottomShadow" : "ic_cardMiddleShadow";
}

void setFilterCard(ui::ImageView* background, ui::IndexPath indexPath, int rowsInSection)
{
    if (background)
        background->setImage(ui::Image::named(filterCardImage(indexPath, rowsInSection)));
}

}
