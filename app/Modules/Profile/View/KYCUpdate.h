// KYCUpdate.h - how the KYC update screen tells its opener of a saved update.
#pragma once

namespace plenwick {

class KYCUpdate {
public:
    virtual ~KYCUpdate();
    virtual void kycUpdatedSuccessfully() = 0;
};

}
