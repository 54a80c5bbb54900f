// Anchors the vtables of the shared steps' protocols.
#include "app/Modules/InitiateTransaction/Common/View/SchemeListProtocol.h"

namespace plenwick {

SchemeListProtocol::~SchemeListProtocol() = default;

}
