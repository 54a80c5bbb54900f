/*
 * Builds one styled text from three pieces appended in order. Spaces between the pieces must come
 * with the strings passed in, since none are added here; an empty piece adds no characters.
 */
#include "app/Modules/FolioCreation/ViewModel/FolioNotice.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/AppFonts.h"

namespace plenwick {

ui::AttributedString emphasisedNotice(std::string const& lead, std::string const& emphasis, std::string const& tail)
{
    ui::TextAttributes plain;
    plain.font = AppFonts::regular(14);
    plain.foregroundColor = AppColors::grey;
    ui::TextAttributes strong;
    strong.font = AppFonts::medium(14);
    strong.foregroundColor = AppColors::nearBlack;
    ui::AttributedString text(lead, plain);
    text.append(ui::AttributedString(emphasis, strong));
    text.append(ui::AttributedString(tail, plain));
    return text;
}

}
