// NotificationsDataController.h - GET "/notification/latest" over the pipeline.
#pragma once

#include "app/Modules/BaseDataController/DataControllerProtocol.h"
#include "app/Modules/Notifications/DataController/NotificationsAPI.h"

namespace plenwick {

// Adds no state of its own. NotificationsViewController creates one by default and calls it only
// through NotificationsAPI, so another implementation can replace it.
class NotificationsDataController final : public NotificationsAPI, public DataControllerProtocol {
public:
    rx::Observable<NotificationsListReply> notificationsListAPI() override;
};

}
