// Constants.h - colours of transaction statuses and the frames of list screens' empty states.
#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Geometry.h"

namespace plenwick {

inline constexpr ui::Color pendingStatusColor { 0.36, 0.80, 0.76 }; ///< "PENDING"
inline constexpr ui::Color rejectedStatusColor { 0.98, 0.72, 0.29 }; ///< "REJECTED"
inline constexpr ui::Color processedStatusColor { 0.32, 0.54, 0.16 }; ///< "PROCESSED"
inline constexpr ui::Color reversedStatusColor { 0.90, 0.42, 0.35 }; ///< "REVERSED"
inline constexpr ui::Color proposedStatusColor { 0.20, 0.53, 0.77 }; ///< "PROPOSED"

/// Where a list screen puts its error view (with Retry) when a request fails: a band 210
/// points high across the middle of the main screen.
ui::Rect emptyViewFrame();
/// Where a list screen puts its no-record view when the list is empty; the same band.
ui::Rect mainScreenFrame();

}
