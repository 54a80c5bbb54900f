#include "app/Modules/Notifications/View/NotificationsViewController.h"

namespace plenwick {

NotificationsViewController::NotificationsViewController() = default;
NotificationsViewController::~NotificationsViewController() = default;

}
