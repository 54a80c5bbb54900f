// PANSuccessProtocol.h - how the PAN screen tells its opener that the PAN was accepted.
#pragma once

namespace plenwick {

/// Adopted by the login screen; called once the PAN screen has gone.
class PANSuccessProtocol {
public:
    virtual ~PANSuccessProtocol();
    virtual void panVerificatiedSuccessfully() = 0;
};

}
