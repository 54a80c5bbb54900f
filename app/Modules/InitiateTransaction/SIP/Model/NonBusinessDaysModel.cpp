/*
 * Reads the dates of a reply with one formatter for both the list and the current date.
 */
#include "app/Modules/InitiateTransaction/SIP/Model/NonBusinessDaysModel.h"

#include "app/Helper/Extension/DateFormatter.h"
#include "platform/json/Dict.h"

namespace plenwick {

NonBusinessDaysModel NonBusinessDaysModel::fromDict(Dict const& dictValues)
{
    NonBusinessDaysModel model;
    DateFormatter formatter("dd-MMM-yyyy");
    if (auto const* dates = dict::member(dictValues, "nonBuisnessDates"); dates && dates->is_array()) {
        bool allText = true;
        for (auto const& item : *dates)
            allText = allText && item.is_string();
        // One item of another type empties the whole list, so get_ref, which throws on a non-text,
        // meets only texts: ["01-Jan-2024", 5] gives no dates.
        for (auto const& item : allText ? *dates : Dict::array()) {
            auto const& text = item.get_ref<std::string const&>();
            if (text.empty())
                continue;
            if (auto date = formatter.dateFrom(text))
                model.nonBuisessDates.push_back(*date);
        }
    }
    if (auto current = dict::string(dictValues, "currentDate"))
        model.currentDate = formatter.dateFrom(*current);
    return model;
}

}
