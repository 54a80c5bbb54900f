#include "app/Modules/Profile/View/FolioDetailCell/FolioRowCell.h"

#include "platform/ui/Label.h"
#include "platform/ui/TextMetric.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace plenwick {

FolioRowCell::FolioRowCell() = default;
FolioRowCell::FolioRowCell(ui::Coder const& coder)
    : ui::TableViewCell(coder)
{
}
FolioRowCell::~FolioRowCell() = default;

void FolioRowCell::addText(ui::Label* label, ui::Label* beside)
{
    for (auto* each : { label, beside }) {
        if (each)
            each->setNumberOfLines(0);
    }
    texts_.push_back({ label, beside });
}

void FolioRowCell::addBelowTexts(ui::View* view)
{
    below_.push_back({ view });
}

void FolioRowCell::awakeFromNib()
{
    ui::TableViewCell::awakeFromNib();
    // What the nib lays out is the least each text takes, and where it lies when none grows.
    for (auto& text : texts_) {
        text.nibY = text.label->frame().origin.y;
        text.nibHeight = text.label->frame().height();
        // A styled label takes its font as it lays out, after the row: measure in that font.
        for (auto* label : { text.label, text.beside }) {
            if (label) {
                label->setNeedsLayout();
                label->layoutIfNeeded();
            }
        }
    }
    for (auto& part : below_)
        part.nibY = part.view->frame().origin.y;
    nibHeight_ = frame().height();
}

double FolioRowCell::growth(ui::Label const* label)
{
    if (!label || label->isHidden())
        return 0;
    auto heightOf = [label](std::string const& text) {
        return std::ceil(ui::textSize(text, label->font(), label->frame().width()).height);
    };
    return std::max(0.0, heightOf(label->text().value_or("")) - heightOf("x"));
}

double FolioRowCell::growth(Text const& text)
{
    return std::max(growth(text.label), growth(text.beside));
}

double FolioRowCell::fittedHeight() const
{
    double grown = 0;
    for (auto const& text : texts_)
        grown += growth(text);
    return nibHeight_ + grown;
}

void FolioRowCell::layoutSubviews()
{
    ui::TableViewCell::layoutSubviews();
    double shift = 0;
    for (auto const& text : texts_) {
        // Each keeps the nib's room around its first line, so a caption stays level with the
        // first line of its value.
        for (auto* label : { text.label, text.beside }) {
            if (!label)
                continue;
            auto frame = label->frame();
            frame.origin.y = text.nibY + shift;
            frame.size.height = text.nibHeight + growth(label);
            label->setFrame(frame);
        }
        shift += growth(text);
    }
    for (auto const& part : below_) {
        auto frame = part.view->frame();
        frame.origin.y = part.nibY + shift;
        part.view->setFrame(frame);
    }
}

}
