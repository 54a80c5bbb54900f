// ProfileEditCellProtocol.h - how an edit row of the profile reports its tap.
#pragma once

namespace plenwick {

class ProfileEditCellProtocol {
public:
    virtual ~ProfileEditCellProtocol();
    /// True for the basic-info entry (tag 1), false for any other.
    virtual void didTapEditButton(bool basicInfo) = 0;
};

}
