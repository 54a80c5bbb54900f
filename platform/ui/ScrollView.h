// ScrollView.h - a view whose bounds move over a larger content area.
#pragma once

#include "platform/ui/View.h"

#include <memory>

namespace ui {

enum class KeyboardDismissMode { None, OnDrag, Interactive };

/// The scroll view's delegate, with empty defaults.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate();
    virtual void scrollViewDidScroll(ScrollView&) { }
    virtual void scrollViewWillBeginDragging(ScrollView&) { }
    virtual void scrollViewDidEndDragging(ScrollView&, bool /*willDecelerate*/) { }
    virtual void scrollViewDidEndDecelerating(ScrollView&) { }
    virtual void scrollViewDidEndScrollingAnimation(ScrollView&) { }
};

/// Stands in for the platform scroll view. The content offset is the bounds origin. Offsets set
/// in code are taken as given (an animated one reports the end of its animation on the next turn
/// of the main queue), until the content shrinks under them: the offset then comes back to the
/// content's end. A person's drag (`drag`, what the test driver calls) is kept within the
/// content, snaps to pages when paging, and reports dragging and deceleration to the delegate.
class ScrollView : public View {
public:
    ScrollView();
    explicit ScrollView(Rect frame);
    explicit ScrollView(Coder const& coder);
    ~ScrollView() override;

    Point contentOffset() const { return bounds().origin; }
    void setContentOffset(Point offset);
    void setContentOffset(Point offset, bool animated);
    Size contentSize() const { return contentSize_; }
    void setContentSize(Size size);
    EdgeInsets contentInset() const { return contentInset_; }
    void setContentInset(EdgeInsets inset);
    /// The smallest and largest offsets a person can drag to.
    Point minimumContentOffset() const;
    Point maximumContentOffset() const;

    bool isPagingEnabled = false;
    bool isScrollEnabled = true;
    bool showsHorizontalScrollIndicator = true;
    bool showsVerticalScrollIndicator = true;
    bool bounces = true;
    bool alwaysBounceVertical = false;
    bool alwaysBounceHorizontal = false;
    KeyboardDismissMode keyboardDismissMode = KeyboardDismissMode::None;
    bool isDragging() const { return isDragging_; }

    /// Not owning. Table, collection and text views have their own `delegate` of a richer type.
    std::weak_ptr<ScrollViewDelegate> delegate;

    /// A person's drag towards `offset`: clamped to the content, snapped to a page when paging;
    /// does nothing when scrolling is off. Returns whether the offset moved.
    bool drag(Point offset);
    /// A swipe of one page (paging views) or one screen: +1 forwards, -1 back, along `axis`.
    bool swipePage(int direction, bool horizontal);

protected:
    /// The delegate to tell about scrolling; subclasses with their own delegate return it.
    virtual std::shared_ptr<ScrollViewDelegate> scrollDelegate() const { return delegate.lock(); }
    /// Called after every change of the offset (subclasses load what came into view).
    virtual void contentOffsetDidChange() { }

private:
    Point clamped(Point offset) const;

    Size contentSize_;
    EdgeInsets contentInset_;
    bool isDragging_ = false;
};

}
