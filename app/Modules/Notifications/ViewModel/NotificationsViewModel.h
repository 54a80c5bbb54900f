// NotificationsViewModel.h - the latest notifications as rows.
#pragma once

#include "app/Modules/Notifications/DataController/NotificationsAPI.h"
#include "platform/rx/ActivityIndicator.h"

#include <memory>
#include <optional>
#include <vector>

namespace plenwick {

struct NotificationsTableCellViewModel {
    std::optional<NotificationsModel> modelObj;

    bool operator==(NotificationsTableCellViewModel const&) const = default;
};

using NotificationRowsReply = Reply<std::vector<NotificationsTableCellViewModel>>;

class NotificationsViewModel {
public:
    /// The requests out, for the overlay.
    rx::ActivityIndicator activity;
    /// One reply on the main queue per subscription; rows only when the reply had a list.
    rx::Observable<NotificationRowsReply> notificationsListAPI(std::shared_ptr<NotificationsAPI> const& API) const;
};

}
