// SIPTopUpViewDelegate.h - what the top-up form asks of the screen that hosts it.
#pragma once

namespace plenwick {

class SIPTopUpViewDelegate {
public:
    virtual ~SIPTopUpViewDelegate() = default;
    /// The cap-month field was touched: open the month picker.
    virtual void textFieldBeginEditing() = 0;
    /// The form refreshed after a change: run the top-up checks.
    virtual void sipTopUpUIUpdate() = 0;
};

}
