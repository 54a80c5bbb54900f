// EndPointUrlFwd.h - the endpoint type for headers that only pass it, so that a new endpoint
// rebuilds only the files that name one (EndPointUrl.h).
#pragma once

namespace plenwick {

enum class EndPointUrl : int;

}
