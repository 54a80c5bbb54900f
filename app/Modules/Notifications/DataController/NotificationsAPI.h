// NotificationsAPI.h - the read of the latest notifications.
#pragma once

#include "app/Helper/Reply.h"
#include "app/Modules/Notifications/Model/NotificationsListModel.h"
#include "platform/rx/Observable.h"

namespace plenwick {

using NotificationsListReply = Reply<NotificationsListModel>;

class NotificationsAPI {
public:
    virtual ~NotificationsAPI();
    /// One reply, then completion; never an error.
    virtual rx::Observable<NotificationsListReply> notificationsListAPI() = 0;
};

}
