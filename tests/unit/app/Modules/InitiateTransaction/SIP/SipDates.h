// SipDates.h - the SIP rules' tests write their days as the app shows them ("05-Jun-2025").
#pragma once

#include "app/Helper/Extension/DateFormatter.h"
#include "platform/dispatch/Clock.h"

#include <string>

namespace test {

/// The day a "dd-MMM-yyyy" text names, read as the app reads it.
inline dispatch::Time date(std::string const& text)
{
    return *plenwick::DateFormatter("dd-MMM-yyyy").dateFrom(text);
}

/// A time as the app writes its day, "dd-MMM-yyyy".
inline std::string text(dispatch::Time time)
{
    return plenwick::DateFormatter("dd-MMM-yyyy").stringFrom(time);
}

}
