#include "app/Helper/Extension/LabelAddImage.h"

#include "platform/ui/AttributedString.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace plenwick {

void addImage(ui::Label& label, std::string const& imageName)
{
    if (!label.text())
        return;
    // The toolkit's text metric has no glyphs: its line is 1.2 × the point size, of which the
    // part below the baseline is 0.2.
    double descender = -0.2 * label.font().pointSize;
    ui::AttributedString text(*label.text());
    text.insert(ui::AttributedString::attachment({ ui::Image::named(imageName), { 0, descender, 16, 16 } }), 0);
    label.setAttributedText(std::move(text));
}

}
