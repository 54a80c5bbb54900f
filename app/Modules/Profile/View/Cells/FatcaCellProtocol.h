// FatcaCellProtocol.h - what a tax-residency row asks of its screen.
#pragma once

#include "platform/ui/IndexPath.h"

namespace plenwick {

class FatcaCellProtocol {
public:
    virtual ~FatcaCellProtocol();
    virtual void didtappedDelete(ui::IndexPath indexPath) = 0;
};

}
