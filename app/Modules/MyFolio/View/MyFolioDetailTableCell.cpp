/*
 * Passes a tap on to the list with the button's tag as the row; locking the weak delegate keeps
 * the list alive during the call.
 */
#include "app/Modules/MyFolio/View/MyFolioDetailTableCell.h"

#include "app/Modules/MyFolio/View/MyFolioDetailCellDelegate.h"
#include "platform/ui/Button.h"

namespace plenwick {

MyFolioDetailCellDelegate::~MyFolioDetailCellDelegate() = default;
MyFolioDetailTableCell::~MyFolioDetailTableCell() = default;

void MyFolioDetailTableCell::transactButtonTapped()
{
    if (auto list = delegate.lock(); list)
        list->transactButtonTapped(transactButton->tag);
}

}
