// AppFonts.h - the Roboto faces the app ships with.
#pragma once

#include "platform/ui/Font.h"

namespace plenwick {

/// The app's resource faces, looked up by name.
struct AppFonts {
    static ui::Font regular(double size) { return { "Roboto-Regular", size }; }
    static ui::Font medium(double size) { return { "Roboto-Medium", size }; }
    static ui::Font bold(double size) { return { "Roboto-Bold", size }; }
};

}
