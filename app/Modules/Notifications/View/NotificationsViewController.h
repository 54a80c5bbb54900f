// NotificationsViewController.h - the notifications list.
#pragma once

#include "platform/ui/ViewController.h"

namespace plenwick {

/// The investor's notifications; opened by the home screen's notifications button with nothing
/// set on it.
class NotificationsViewController : public ui::ViewController {
public:
    NotificationsViewController();
    ~NotificationsViewController() override;
};

}
