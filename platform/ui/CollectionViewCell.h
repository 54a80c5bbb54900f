// CollectionViewCell.h - an item of a collection view.
#pragma once

#include "platform/ui/View.h"

#include <memory>
#include <string>

namespace ui {

/// Stands in for the platform collection cell: subviews go into `contentView`; its collection
/// recycles it, calling prepareForReuse() before handing it out again.
class CollectionViewCell : public View {
public:
    CollectionViewCell();
    explicit CollectionViewCell(Rect frame);
    explicit CollectionViewCell(Coder const& coder);
    ~CollectionViewCell() override;

    std::string reuseIdentifier;
    View* contentView() const { return contentView_.get(); }
    std::shared_ptr<View> backgroundView;
    std::shared_ptr<View> selectedBackgroundView;

    bool isSelected() const { return isSelected_; }
    virtual void setSelected(bool selected);
    bool isHighlighted() const { return isHighlighted_; }
    virtual void setHighlighted(bool highlighted);
    virtual void prepareForReuse();

    void layoutSubviews() override;

protected:
    /// A tap inside the cell (not on a control) selects its item.
    bool handleTapInside(View& origin) override;

private:
    std::shared_ptr<View> contentView_;
    bool isSelected_ = false;
    bool isHighlighted_ = false;
};

}
