// SheetLook.h - what the platform's own sheets (share sheet, mail composer) share of their look.
#pragma once

#include "platform/ui/Color.h"

namespace ui::sheet {

/// The home indicator's strip at the screen's foot, which a sheet's parts stand clear of.
constexpr double footInset = 34;
/// The hairlines between a sheet's rows.
constexpr Color separatorColor = Color::rgb255(198, 198, 200);
/// Over the screen a sheet came from, which stays drawn under it.
constexpr Color dimming = Color::black().withAlphaComponent(0.4);

}
