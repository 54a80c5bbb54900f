// TableViewHeaderFooterView.h - a section header or footer of a table view.
#pragma once

#include "platform/ui/View.h"

#include <memory>
#include <string>

namespace ui {

/// Stands in for the platform header-footer view: a content view and a text label made on first
/// use. A table shows one for each section title its data source gives.
class TableViewHeaderFooterView : public View {
public:
    TableViewHeaderFooterView();
    explicit TableViewHeaderFooterView(std::string reuseIdentifier);
    explicit TableViewHeaderFooterView(Coder const& coder);
    ~TableViewHeaderFooterView() override;

    std::string reuseIdentifier;
    View* contentView() const { return contentView_.get(); }
    Label* textLabel();
    std::shared_ptr<View> backgroundView;
    virtual void prepareForReuse() { }

    void layoutSubviews() override;

private:
    std::shared_ptr<View> contentView_;
    std::shared_ptr<Label> textLabel_;
};

}
