// CutOffDelegate.h - how the NAV cut-off notice tells its flow that the investor confirmed.
#pragma once

namespace plenwick {

/// What the notice tells when its `onOk` is not set; the wizards set `onOk` instead.
class CutOffDelegate {
public:
    virtual ~CutOffDelegate();
    /// OK on the notice: the flow opens its review (the notice is still on screen).
    virtual void okButtonClicked() = 0;
};

}
