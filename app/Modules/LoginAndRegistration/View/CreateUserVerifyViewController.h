// CreateUserVerifyViewController.h - the user-ID creation for an existing investor.
#pragma once

#include "platform/ui/ViewController.h"

namespace plenwick {

/// The user-ID creation of an existing investor, pushed on the signed-out stack. For now it only leads back.
class CreateUserVerifyViewController : public ui::ViewController {
public:
    CreateUserVerifyViewController();
    ~CreateUserVerifyViewController() override;

    /// Back to the screen below.
    void homeTapped();
};

}
