// TermsPopupDelegate.h - how the terms pop-up tells its review screen that the investor agreed.
#pragma once

namespace plenwick {

/// What the pop-up tells when its `onAgree` is not set; the review screens (and the change of
/// dividend option) set `onAgree` instead.
class TermsPopupDelegate {
public:
    virtual ~TermsPopupDelegate();
    /// Agree on the pop-up, once the pop-up has left the screen.
    virtual void agreeButtonClicked() = 0;
};

}
