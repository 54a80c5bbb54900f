/*
 * Builds the display forms of an investor's name from one profile. `name` trims and joins the
 * parts, and the other two methods start from its result, so a change to its spacing reaches both.
 * ICU does the trimming and upper-casing here, which is why text passes through UTF-16 and back.
 */
#include "app/Modules/LoginAndRegistration/ViewModel/InvestorProfileViewModel.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/AppFonts.h"
#include "app/Helper/Extension/SpellOut.h"
#include "platform/store/LocalizationTable.h"

#include <unicode/unistr.h>

namespace plenwick {

namespace {

icu::UnicodeString unicode(std::string const& text)
{
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string utf8(icu::UnicodeString const& text)
{
    std::string result;
    // `toUTF8String` appends, so `result` has to start empty.
    text.toUTF8String(result);
    return result;
}

std::string trimmed(std::string const& text)
{
    auto value = unicode(text);
    value.trim();
    return utf8(value);
}

}

InvestorProfileViewModel::InvestorProfileViewModel(InvestorProfileModel investorProfileModel)
    : investorProfileModel(std::move(investorProfileModel))
{
}

std::string InvestorProfileViewModel::name() const
{
    std::string joined;
    // An absent part adds nothing, not even its blank: "Ann", none, "Lee" gives "Ann Lee ".
    for (auto const* part : { &investorProfileModel.firstName, &investorProfileModel.middleName, &investorProfileModel.lastName }) {
        if (*part)
            joined += trimmed(**part) + " ";
    }
    return joined;
}

std::string InvestorProfileViewModel::fullName() const
{
    // The blank that ends `name()` stays before the mark, as in "ANN LEE !".
    auto text = unicode(name() + "!");
    text.toUpper();
    return utf8(text);
}

ui::AttributedString InvestorProfileViewModel::attributtedName() const
{
    ui::TextAttributes welcomeStyle;
    welcomeStyle.foregroundColor = AppColors::grey;
    welcomeStyle.font = AppFonts::regular(21);
    // The blank is part of the greeting's run, so the underline starts only at the name.
    ui::AttributedString greeting(store::localizedString("Welcome") + " ", welcomeStyle);

    ui::TextAttributes nameStyle;
    nameStyle.foregroundColor = AppColors::nearBlack;
    nameStyle.font = AppFonts::regular(21);
    nameStyle.underlineStyle = ui::UnderlineStyle::Single;
    greeting.append(ui::AttributedString(capitalized(name()), nameStyle));
    return greeting;
}

}
