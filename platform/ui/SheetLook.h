// SheetLook.h - what the platform's own sheets (share sheet, mail composer) share of their look.
#pragma once

#include "platform/ui/Color.h"

namespace ui::sheet {

/// The home indicator's strip at the screen's foot, which a sheet's parts stand clear of.
constexpr double footInset = 34;
/// The hairlines between a sheet's rows.
constexpr Color separatorColor = Color::rgb255(198, 198, 200);
/// What of the keyboard is drawn while a sheet's text view edits: the bar over it (the person's
/// own keyboard is not drawn); a sheet keeps what is typed above it.
constexpr double keyboardBarHeight = 44;
/// Over the screen a sheet came from, which stays drawn under it.
constexpr Color dimming = Color::black().withAlphaComponent(0.4);

}
