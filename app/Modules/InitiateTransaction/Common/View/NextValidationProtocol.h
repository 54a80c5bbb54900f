// NextValidationProtocol.h - how a wizard page tells its container whether Next may be enabled.
#pragma once

namespace plenwick {

/// A page's container. A page holds it weakly in `delegate` and calls `nextButtonEnable` whenever
/// its validity changes, and again at every appearance with its last validity.
class NextValidationProtocol {
public:
    virtual ~NextValidationProtocol();

    virtual void nextButtonEnable(bool status) = 0;
};

}
