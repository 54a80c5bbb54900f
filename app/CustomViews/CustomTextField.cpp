#include "app/CustomViews/CustomTextField.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/AppFonts.h"

#include <algorithm>

namespace plenwick {

CustomTextField::CustomTextField(ui::Rect frame)
    : ui::TextField(frame)
{
}

CustomTextField::CustomTextField(ui::Coder const& coder)
    : ui::TextField(coder)
{
}

CustomTextField::~CustomTextField() = default;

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

void CustomTextField::placeWarningLabel()
{
    warningLabel->setFrame({ 0, frame().height() + 5, frame().width(), 30 });
}

}
