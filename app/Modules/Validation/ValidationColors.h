// ValidationColors.h - the colours of a rule's message.
#pragma once

#include "platform/ui/Color.h"

namespace plenwick {

/// Green for a passed rule's message, red for a failed one's.
struct ValidationColors {
    static constexpr ui::Color okColor = ui::Color::rgb255(138, 221, 109);
    static constexpr ui::Color errorColor = ui::Color::rgb255(242, 22, 22);
};

}
