/*
 * Styles a sentence with an underlined link and tells whether a tap hit a given range of it.
 * showLinkText gives the label the attributed text that didTapAttributedTextInLabel needs before
 * it can report a hit.
 */
#include "app/Modules/InitiateTransaction/Common/View/AttributedTextTap.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/AppFonts.h"
#include "platform/ui/AttributedString.h"
#include "platform/ui/Label.h"
#include "platform/ui/TapGestureRecognizer.h"

namespace plenwick {

bool didTapAttributedTextInLabel(ui::TapGestureRecognizer const& recognizer, ui::Label const& label, TextRange range)
{
    if (!label.attributedText())
        return false;
    auto index = label.characterIndexAt(recognizer.location(&label));
    // The start is compared first because the unsigned subtraction would wrap for an earlier
    // index. The end is exclusive: location 5 with length 3 takes 5 to 7.
    return index && range.location <= *index && *index - range.location < range.length;
}

void showLinkText(ui::Label& label, std::string const& text, std::string const& link)
{
    label.setText(text);
    label.setTextColor(AppColors::darkGrey);
    label.setFont(AppFonts::regular(16));
    label.setUserInteractionEnabled(true);
    ui::AttributedString styled(label.text().value_or(""));
    // When the link does not occur in the text, the sentence is shown without an underline.
    if (auto at = styled.string().find(link); at != std::string::npos) {
        styled.addAttributes({ .font = AppFonts::regular(16), .foregroundColor = ui::Color::systemBlue(),
                                 .underlineStyle = ui::UnderlineStyle::Single },
            at, link.size());
    }
    label.setAttributedText(std::move(styled));
}

}
