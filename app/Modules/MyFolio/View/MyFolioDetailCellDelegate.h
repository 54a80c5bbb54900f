// MyFolioDetailCellDelegate.h - what a holding's row asks of its list.
#pragma once

namespace plenwick {

/// Adopted by lists whose rows carry a Transact (and a top-up) button; told the row's index.
class MyFolioDetailCellDelegate {
public:
    virtual ~MyFolioDetailCellDelegate();

    virtual void transactButtonTapped(int index) = 0;
    virtual void topUpButtonClicked(int index) = 0;
};

}
