/*
 * Builds one set of attributes and applies it to the whole text, so the header has a single look
 * throughout.
 */
#include "app/Modules/2FA/View/AttributedString.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/AppFonts.h"

namespace plenwick {

ui::AttributedString AttributedString::attribbutedTitle(std::string const& text) const
{
    ui::TextAttributes attributes;
    attributes.foregroundColor = AppColors::blue;
    attributes.font = AppFonts::regular(16);
    return ui::AttributedString(text, attributes);
}

}
