// ProfileEditTableViewCell.h - an edit entry on the profile's basic-info tab.
#pragma once

#include "app/Modules/Profile/View/Cells/ProfileEditCellProtocol.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/TableViewCell.h"

#include <memory>

namespace ui {
class Button;
}

namespace plenwick {

class BluishTextButton;

/// The profile screen sets the delegate, and the button's tag (1 basic info, 2 account
/// details) and title.
class ProfileEditTableViewCell : public ui::TableViewCell {
public:
    using ui::TableViewCell::TableViewCell;
    ~ProfileEditTableViewCell() override;

    ui::Outlet<BluishTextButton> editButton { this, "editButton" };
    std::weak_ptr<ProfileEditCellProtocol> delegate;

    /// Nothing without a delegate.
    void editButtonTapped(ui::Button& sender);
};

}
