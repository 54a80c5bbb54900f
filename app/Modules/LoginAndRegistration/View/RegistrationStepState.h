// RegistrationStepState.h - the three steps of a new investor's registration, in order.
#pragma once

namespace plenwick {

enum class RegistrationStepState {
    kycStatusStep,
    createAccountStep,
    confirmationStep,
};

}
