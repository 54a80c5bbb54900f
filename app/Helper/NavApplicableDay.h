// NavApplicableDay.h - when the NAV notice and the cut-off pop-up apply.
#pragma once

namespace plenwick {

/// The window in which a transaction placed now gets a later day's NAV: Saturday, Sunday,
/// and from 15:00 on any other day, in the device's time zone. "Now" is the main queue's
/// clock, so tests can pin any instant.
struct NavApplicableDay {
    bool isShowNAVApplicabelDayPopUp() const;
};

}
