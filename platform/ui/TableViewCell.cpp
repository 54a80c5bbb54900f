/*
 * Builds a table row whose labels and image sit in a content view, with the accessory beside it,
 * directly in the cell. Every constructor reaches build(), so the content view exists before the
 * accessors add to it. Labels and image are made on first request, and a tap climbs to the
 * enclosing table, which handles selection.
 */
#include "platform/ui/TableViewCell.h"

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"

namespace ui {

TableViewCell::TableViewCell()
    : TableViewCell(Rect { 0, 0, 320, 44 })
{
}

TableViewCell::TableViewCell(TableViewCellStyle style, std::string reuseIdentifier)
    : TableViewCell()
{
    // Setting the style after build() is soon enough, because it is first read when
    // detailTextLabel() is called.
    style_ = style;
    this->reuseIdentifier = std::move(reuseIdentifier);
}

TableViewCell::TableViewCell(Rect frame)
    : View(frame)
{
    build();
}

TableViewCell::TableViewCell(Coder const& coder)
    : View(coder)
{
    // Must precede build(), which sizes the content view from bounds().
    setFrame({ 0, 0, 320, 44 });
    build();
}

TableViewCell::~TableViewCell() = default;

void TableViewCell::build()
{
    contentView_ = std::make_shared<View>(bounds());
    addSubview(contentView_);
}

Label* TableViewCell::textLabel()
{
    if (!textLabel_) {
        textLabel_ = std::make_shared<Label>();
        contentView_->addSubview(textLabel_);
    }
    return textLabel_.get();
}

Label* TableViewCell::detailTextLabel()
{
    if (style_ == TableViewCellStyle::Default)
        return nullptr;
    if (!detailTextLabel_) {
        detailTextLabel_ = std::make_shared<Label>();
        detailTextLabel_->setFont(Font::systemFont(style_ == TableViewCellStyle::Subtitle ? 12 : 17));
        contentView_->addSubview(detailTextLabel_);
    }
    return detailTextLabel_.get();
}

ImageView* TableViewCell::imageView()
{
    if (!imageView_) {
        imageView_ = std::make_shared<ImageView>();
        contentView_->addSubview(imageView_);
    }
    return imageView_.get();
}

void TableViewCell::setAccessoryView(std::shared_ptr<View> view)
{
    // A view that has since moved to another parent is left there.
    if (accessoryView_ && accessoryView_->superview() == this)
        accessoryView_->removeFromSuperview();
    accessoryView_ = std::move(view);
    if (accessoryView_)
        addSubview(accessoryView_);
    setNeedsLayout();
}

void TableViewCell::setSelected(bool selected, bool)
{
    isSelected_ = selected;
    noteDisplayChange();
    if (textLabel_)
        textLabel_->setNeedsDisplay();
}

void TableViewCell::setHighlighted(bool highlighted, bool)
{
    isHighlighted_ = highlighted;
    noteDisplayChange();
}

// Clears only the highlight; text, image and accessory stay, so whoever configures the cell must
// set them again.
void TableViewCell::prepareForReuse()
{
    setHighlighted(false, false);
}

void TableViewCell::layoutSubviews()
{
    View::layoutSubviews();
    double accessoryWidth = accessoryView_ ? accessoryView_->frame().width() : 0;
    // In a 320 by 44 cell, a 20 by 20 accessory leaves 300 points for content and sits at x 300, y
    // 12.
    contentView_->setFrame({ 0, 0, bounds().width() - accessoryWidth, bounds().height() });
    if (accessoryView_) {
        Size size = accessoryView_->frame().size;
        accessoryView_->setFrame({ bounds().width() - size.width, (bounds().height() - size.height) / 2, size.width, size.height });
    }
    // Only an empty frame is filled in, so one set elsewhere is kept.
    if (textLabel_ && textLabel_->frame().isEmpty())
        textLabel_->setFrame(contentView_->bounds().insetBy(15, 0));
}

bool TableViewCell::handleTapInside(View&)
{
    for (View* up = superview(); up; up = up->superview()) {
        if (auto* table = dynamic_cast<TableView*>(up)) {
            // Empty when the table doesn't hold this cell as a row; the tap then counts as
            // unhandled.
            auto indexPath = table->indexPathForCell(*this);
            return indexPath && table->tapRow(*indexPath);
        }
    }
    return false;
}

}
