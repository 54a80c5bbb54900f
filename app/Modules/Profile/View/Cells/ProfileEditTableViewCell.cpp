/*
 * Turns a tap into a call on the weakly held delegate, which stays locked, and so alive, until
 * that call returns.
 */
#include "app/Modules/Profile/View/Cells/ProfileEditTableViewCell.h"

#include "platform/ui/Button.h"

namespace plenwick {

ProfileEditCellProtocol::~ProfileEditCellProtocol() = default;
ProfileEditTableViewCell::~ProfileEditTableViewCell() = default;

void ProfileEditTableViewCell::editButtonTapped(ui::Button& sender)
{
    if (auto target = delegate.lock())
        target->didTapEditButton(sender.tag == 1);
}

}
