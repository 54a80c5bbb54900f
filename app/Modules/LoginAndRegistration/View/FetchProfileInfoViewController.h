// FetchProfileInfoViewController.h - the profile fetch that follows the sign-in.
#pragma once

#include "platform/ui/ViewController.h"

namespace plenwick {

/// The profile fetch after the sign-in, pushed by the set-PIN screen. For now it only shows
/// that the investor is in.
class FetchProfileInfoViewController : public ui::ViewController {
public:
    FetchProfileInfoViewController();
    ~FetchProfileInfoViewController() override;
};

}
