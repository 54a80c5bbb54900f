/*
 * Sends the GET for the latest notifications through the shared request pipeline, with readModel
 * as the function that turns the reply into a NotificationsListModel.
 */
#include "app/Modules/Notifications/DataController/NotificationsDataController.h"

#include "app/Modules/BaseDataController/APIRequest.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/BaseDataController/EndPointUrl.h"

namespace plenwick {

NotificationsAPI::~NotificationsAPI() = default;

rx::Observable<NotificationsListReply> NotificationsDataController::notificationsListAPI()
{
    // The parameters are an empty object, so this call adds none of its own.
    return baseDataController().request<NotificationsListModel>(
        { .endPoint = EndPointUrl::notifications, .method = RequestMethod::get, .parameters = Dict::object(), .encoding = RequestEncoding::URLEncoding },
        readModel<NotificationsListModel>);
}

}
