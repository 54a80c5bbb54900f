#include "app/Modules/InitiateTransaction/Common/View/TargetSchemePage.h"

namespace plenwick {

TargetSchemePage::TargetSchemePage() = default;

TargetSchemePage::~TargetSchemePage() = default;

TargetSchemeOutlets TargetSchemePage::outlets() const
{
    return { dividentView, payoutButton, reinveestButton, schemeTextField, schemeNameLabel };
}

}
