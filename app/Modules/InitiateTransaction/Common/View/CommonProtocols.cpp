// Anchors the vtables of the shared steps' protocols.
#include "app/Modules/InitiateTransaction/Common/View/NextValidationProtocol.h"
#include "app/Modules/InitiateTransaction/Common/View/SchemeFilterProtocol.h"
#include "app/Modules/InitiateTransaction/Common/View/SchemeListProtocol.h"

namespace plenwick {

NextValidationProtocol::~NextValidationProtocol() = default;
SchemeListProtocol::~SchemeListProtocol() = default;
SchemeFilterProtocol::~SchemeFilterProtocol() = default;

}
