/*
 * Turns the notifications request into table rows: the API's reply is moved to the main scheduler
 * first, then mapped to one row per notification, in the order received.
 */
#include "app/Modules/Notifications/ViewModel/NotificationsViewModel.h"

#include "platform/rx/Schedulers.h"

namespace plenwick {

rx::Observable<NotificationRowsReply> NotificationsViewModel::notificationsListAPI(std::shared_ptr<NotificationsAPI> const& API) const
{
    return API->notificationsListAPI()
        .observeOn(rx::MainScheduler::instance)
        .map([](NotificationsListReply const& reply) -> NotificationRowsReply {
            auto const& [success, message, model] = reply;
            // A success without a list stays a success but carries no rows, so callers must check
            // the rows too; an empty list gives an empty vector instead.
            if (!success || !model || !model->notificationListModelArray)
                return { success, message, std::nullopt };
            std::vector<NotificationsTableCellViewModel> rows;
            for (auto const& notification : *model->notificationListModelArray)
                rows.push_back({ notification });
            return { true, message, std::move(rows) };
        });
}

}
