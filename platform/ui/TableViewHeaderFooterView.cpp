/*
 * Keeps one content view as the subview that fills the header or footer, and puts the text label
 * inside that content view.
 */
#include "platform/ui/TableViewHeaderFooterView.h"

#include "platform/ui/Label.h"

namespace ui {

TableViewHeaderFooterView::TableViewHeaderFooterView()
    : TableViewHeaderFooterView(std::string())
{
}

TableViewHeaderFooterView::TableViewHeaderFooterView(std::string reuseIdentifier)
    : reuseIdentifier(std::move(reuseIdentifier))
    , contentView_(std::make_shared<View>())
{
    addSubview(contentView_);
}

TableViewHeaderFooterView::TableViewHeaderFooterView(Coder const& coder)
    : View(coder)
    , contentView_(std::make_shared<View>())
{
    addSubview(contentView_);
}

TableViewHeaderFooterView::~TableViewHeaderFooterView() = default;

Label* TableViewHeaderFooterView::textLabel()
{
    // The label is created once and then kept, so later calls return the same object.
    if (!textLabel_) {
        textLabel_ = std::make_shared<Label>();
        textLabel_->setFont(Font::systemFont(13));
        contentView_->addSubview(textLabel_);
    }
    return textLabel_.get();
}

void TableViewHeaderFooterView::layoutSubviews()
{
    View::layoutSubviews();
    contentView_->setFrame(bounds());
    // Tests the member instead of calling textLabel(), which would create a label in every header
    // on its first layout.
    if (textLabel_)
        textLabel_->setFrame(bounds().insetBy(15, 0));
}

}
