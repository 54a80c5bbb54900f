/*
 * Reads the notifications reply into models; a missing or malformed list leaves the array unset,
 * which differs from an empty list.
 */
#include "app/Modules/Notifications/Model/NotificationsListModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

NotificationsModel NotificationsModel::fromDict(Dict const& dictValues)
{
    // The values are positional and must follow the order of the struct's fields.
    return { dict::string(dictValues, "id"), dict::string(dictValues, "title"), dict::string(dictValues, "description"),
        dict::string(dictValues, "createdDate") };
}

NotificationsListModel NotificationsListModel::fromDict(Dict const& dictValues)
{
    NotificationsListModel model;
    auto const* list = dict::member(dictValues, "notificationList");
    if (!list || !list->is_array())
        return model;
    // Filled aside, so a bad item midway discards the earlier ones: two objects followed by a
    // number give no list.
    std::vector<NotificationsModel> notifications;
    for (auto const& item : *list) {
        if (!item.is_object())
            return model; // a list of dictionaries or none
        notifications.push_back(NotificationsModel::fromDict(item));
    }
    model.notificationListModelArray = std::move(notifications);
    return model;
}

}
