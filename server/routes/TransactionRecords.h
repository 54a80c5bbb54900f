// TransactionRecords.h - what the lists over the transaction store read from a kept body.
#pragma once

#include "platform/json/DictFwd.h"

#include <string>

namespace server {

class StandInServer;

/// The scheme a transaction body is about: its "schemeCode", else the scheme it moves from.
std::string schemeCodeOf(Dict const& body);
/// The catalogue's name of that scheme; else the body's own "schemeName", or nothing.
std::string schemeNameOf(StandInServer const& server, Dict const& body);

}
