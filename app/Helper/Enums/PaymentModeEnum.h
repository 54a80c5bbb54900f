// PaymentModeEnum.h - how SIP instalments are paid.
#pragma once

#include "app/Helper/Enums/RawValue.h"

#include <string_view>
#include <utility>

namespace plenwick {

enum class PaymentModeEnum {
    web,
    otm,
    zorv,
    rtgs,
    // Its text is "EC", the only one that is not the case name in capitals, so texts cannot be
    // derived from names.
    emendate,
    upi,
};

template<>
struct RawValues<PaymentModeEnum> {
    // A case without a row would get a default-constructed text from rawValue().
    static constexpr std::pair<PaymentModeEnum, std::string_view> table[] = {
        { PaymentModeEnum::web, "WEB" },
        { PaymentModeEnum::otm, "OTM" },
        { PaymentModeEnum::zorv, "ZORV" },
        { PaymentModeEnum::rtgs, "RTGS" },
        { PaymentModeEnum::emendate, "EC" },
        { PaymentModeEnum::upi, "UPI" },
    };
};

}
