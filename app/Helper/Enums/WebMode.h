// WebMode.h - payment gateway kinds.
#pragma once

namespace plenwick {

enum class WebMode {
    BILLDESK,
    MASTERCARD,
    VISA,
    BILLJUNCTION,
    UPI,
};

}
