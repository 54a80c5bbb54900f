// PaymentInfoViewModel.h - the payment part of a purchase, as the gateway page reads it.
#pragma once

#include "app/Modules/InitiateTransaction/Purchase/Model/PaymentInfoModel.h"

#include <optional>

namespace plenwick {

struct PaymentInfoViewModel {
    std::optional<PaymentInfoModel> paymentInfoModel;
};

}
