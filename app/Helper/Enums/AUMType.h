// AUMType.h - the asset classes of the assets-under-management pie.
#pragma once

#include "platform/ui/Color.h"

namespace plenwick {

enum class AUMType {
    cash,
    equity,
    debt,
    liquid,
    total,
};

/// The slice colour of the asset class; `total` is white.
constexpr ui::Color color(AUMType aumType)
{
    switch (aumType) {
    case AUMType::cash:
        return ui::Color::rgb255(0, 192, 242);
    case AUMType::equity:
        return ui::Color::rgb255(16, 56, 128);
    case AUMType::debt:
        return ui::Color::rgb255(36, 133, 189);
    case AUMType::liquid:
        return ui::Color::rgb255(0, 137, 242);
    case AUMType::total:
        return ui::Color::white();
    }
    return ui::Color::white();
}

}
