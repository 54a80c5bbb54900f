// VerifyPan.h - the server check of a PAN that the PAN rule asks for.
#pragma once

#include "platform/json/DictFwd.h"
#include "platform/rx/Observable.h"

#include <optional>
#include <string>
#include <tuple>

namespace plenwick {

/// The request pipeline's answer: success flag, message, and the reply's data dictionary
/// when there is one (it carries the Boolean "panVerifiedFlag").
using VerifyPanReply = std::tuple<bool, std::string, std::optional<Dict>>;

/// Adopted by the self-registration data controller, which sends the PAN to the server.
class VerifyPan {
public:
    virtual ~VerifyPan();
    virtual rx::Observable<VerifyPanReply> verifyPan(std::string const& pan) = 0;
};

}
