// PaymentInfoCellViewModel.h - a SIP's mandate and payment as their review row shows them.
#pragma once

#include "app/Modules/InitiateTransaction/Purchase/Model/PaymentInfoModel.h"

namespace plenwick {

struct PaymentInfoCellViewModel {
    PaymentInfoModel paymentInfoModel;
};

}
