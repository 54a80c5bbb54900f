#include "app/CustomViews/CustomTextField.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/AppFonts.h"
#include "app/CustomViews/FormRows.h"
#include "platform/ui/TextMetric.h"

#include <algorithm>

namespace plenwick {

namespace {

// Lines of `text` wrapped at spaces, as a page draws it (a word does not break), by the
// toolkit's character width: never fewer than the metric's own wrap at characters.
int wordWrappedLines(std::string const& text, ui::Font const& font, double width)
{
    double each = ui::characterWidth(font);
    size_t perLine = each > 0 ? std::max<size_t>(1, static_cast<size_t>(width / each)) : 1;
    int lines = 0;
    size_t start = 0;
    while (start < text.size()) {
        ++lines;
        if (ui::textSize(text.substr(start), font).width <= width)
            break;
        // The last space that keeps the line within the width (by code points), else a cut.
        size_t cut = start;
        size_t points = 0;
        size_t lastSpace = std::string::npos;
        while (cut < text.size() && points < perLine) {
            if (text[cut] == ' ')
                lastSpace = cut;
            ++cut;
            while (cut < text.size() && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
                ++cut;
            ++points;
        }
        if (cut < text.size() && text[cut] == ' ')
            lastSpace = cut;
        start = lastSpace != std::string::npos && lastSpace > start ? lastSpace + 1 : cut;
    }
    return lines;
}

// The warning label's frame under `field`: 5 points below it, across it, 30 high or as high as
// its text when that takes more (a long warning keeps its first line under the field rather
// than centred over it).
ui::Rect warningFrame(ui::View const& field, ui::Label const& warning)
{
    double width = field.frame().width();
    auto const& text = warning.text().value_or("");
    double lineHeight = ui::textSize("x", warning.font()).height;
    int lines = 0;
    for (size_t start = 0; !text.empty() && start <= text.size();) {
        size_t end = std::min(text.find('\n', start), text.size());
        lines += std::max(1, wordWrappedLines(text.substr(start, end - start), warning.font(), width));
        start = end + 1;
    }
    if (warning.numberOfLines() > 0)
        lines = std::min(lines, warning.numberOfLines());
    return { 0, field.frame().height() + CustomTextField::warningTop, width, std::max(CustomTextField::warningHeight, lines * lineHeight) };
}

// Its text changes ask for its layout, whoever set it: the label then takes the height of its
// text, and the form's rows make room for it.
class FieldWarningLabel : public ui::Label {
public:
    void layoutSubviews() override
    {
        ui::Label::layoutSubviews();
        auto* field = dynamic_cast<CustomTextField*>(superview());
        if (!field || field->warningLabel.get() != this)
            return;
        setFrame(warningFrame(*field, *this));
        FormRows::warningChanged(*field);
    }
};

}

// The warning label is ours, so that any change of its text reaches the form.
CustomTextField::CustomTextField(ui::Rect frame)
    : ui::TextField(frame)
    , warningLabel(std::make_shared<FieldWarningLabel>())
{
    FormRows::followShownAndHiddenRows();
}

CustomTextField::CustomTextField(ui::Coder const& coder)
    : ui::TextField(coder)
    , warningLabel(std::make_shared<FieldWarningLabel>())
{
    FormRows::followShownAndHiddenRows();
}

CustomTextField::~CustomTextField() = default;

void CustomTextField::setEnabled(bool enabled)
{
    ui::TextField::setEnabled(enabled);
    if (!enabled && !isFadedForDisabled_ && alpha() == 1.0) {
        isFadedForDisabled_ = true;
        setAlpha(disabledAlpha);
    } else if (enabled && isFadedForDisabled_) {
        isFadedForDisabled_ = false;
        if (alpha() == disabledAlpha)
            setAlpha(1.0);
    }
}

ui::Rect CustomTextField::editingRect(ui::Rect bounds) const { return bounds.insetBy(insetX, insetY); }

void CustomTextField::draw(ui::Rect rect)
{
    ui::TextField::draw(rect);
    if (!isObservingEdits_) {
        // Once: a closure added at every pass would run once per pass on each edit.
        isObservingEdits_ = true;
        addTarget(ui::ControlEvent::EditingChanged, [this] { textViewDidChange(); });
    }
    setClipsToBounds(false);
    setTextColor(fieldTextColor);
    lineLabel->setFrame({ rect.minX(), rect.maxY(), rect.width(), 1 });
    // Text changes redraw the field here, so the underline keeps the colour of the current
    // text rather than turning grey under a filled field.
    lineLabel->setBackgroundColor(text().empty() ? emptyLineColor : filledLineColor);
    addSubview(lineLabel);
    // The title is the first warning only: an edit redraws the field, and must not wipe the
    // rule's message a screen has just shown.
    if (warningLabel->superview() != this)
        showWarningLabelWithString(warningLabelTitle);
}

void CustomTextField::showWarningLabelWithString(std::string const& str)
{
    if (warningLabel->superview() == this) {
        warningLabel->setText(str);
    } else {
        warningLabel->setNumberOfLines(0);
        warningLabel->setText(str);
        warningLabel->setFont(AppFonts::regular(11));
        placeWarningLabel();
        addSubview(warningLabel);
    }
    warningLabel->setTextColor(warningTextColor);
}

void CustomTextField::layoutSubviews()
{
    ui::TextField::layoutSubviews();
    applyFloatingPlaceholder();
}

void CustomTextField::textViewDidChange()
{
    applyFloatingPlaceholder();
    placeWarningLabel();
}

void CustomTextField::applyFloatingPlaceholder()
{
    if (text().empty()) {
        if (placeholderLabel->superview())
            placeholderLabel->removeFromSuperview();
        lineLabel->setBackgroundColor(emptyLineColor);
        return;
    }
    placeholderLabel->setFont(AppFonts::regular(12));
    placeholderLabel->setTextColor(AppColors::grey);
    placeholderLabel->setText(placeholder());
    // The fixed text metric measures some captions narrower than the face draws them; the
    // field's width keeps a short caption whole instead of cutting it off. The frame is set
    // once, so a pass that finds it right changes nothing.
    ui::Size fitted = placeholderLabel->sizeThatFits(placeholderLabel->frame().size);
    placeholderLabel->setFrame({ 0, -12, std::max(fitted.width, bounds().width()), fitted.height });
    // On top of the field's other subviews. Moving a label that is already ours asks for no
    // layout, so the pass that runs this does not schedule another.
    if (placeholderLabel->superview() == this)
        bringSubviewToFront(placeholderLabel.get());
    else
        addSubview(placeholderLabel);
    lineLabel->setBackgroundColor(filledLineColor);
}

void CustomTextField::placeWarningLabel() { warningLabel->setFrame(warningFrame(*this, *warningLabel)); }

}
