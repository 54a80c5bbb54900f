// CutOffDelegate.h - how the NAV cut-off notice tells its flow that the investor confirmed.
#pragma once

namespace plenwick {

/// Adopted by the wizards that show the notice before their review.
class CutOffDelegate {
public:
    virtual ~CutOffDelegate();
    /// OK on the notice: the flow opens its review (the notice is still on screen).
    virtual void okButtonClicked() = 0;
};

}
