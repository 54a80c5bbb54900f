// VerifyPan.h - the server check of a PAN that the PAN rule asks for.
#pragma once

#include "app/Helper/Reply.h"
#include "platform/json/DictFwd.h"
#include "platform/rx/Observable.h"

#include <string>

namespace plenwick {

/// The request pipeline's answer: success flag, message, and the reply's data dictionary
/// when there is one, whatever the success flag (it carries the Boolean "panVerifiedFlag").
using VerifyPanReply = Reply<Dict>;

/// Adopted by the self-registration data controller, which sends the PAN to the server.
class VerifyPan {
public:
    virtual ~VerifyPan();
    virtual rx::Observable<VerifyPanReply> verifyPan(std::string const& pan) = 0;
};

}
