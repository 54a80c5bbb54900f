// AppColors.h - the palette every styled view draws with.
#pragma once

#include "platform/ui/Color.h"

namespace plenwick {

/// The app's shared colours; all opaque.
struct AppColors {
    static constexpr ui::Color nearBlack = ui::Color::white(1.0 / 255, 1);
    static constexpr ui::Color grey = ui::Color::white(115.0 / 255, 1);
    static constexpr ui::Color darkGrey = ui::Color::white(96.0 / 255, 1);
    static constexpr ui::Color darkBlue = ui::Color::rgb255(22, 59, 131);
    static constexpr ui::Color blue = ui::Color::rgb255(36, 133, 189);
    static constexpr ui::Color turquoise = ui::Color::rgb255(0, 177, 223);
};

}
