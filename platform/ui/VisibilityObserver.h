// VisibilityObserver.h - a view's subviews shown or hidden, and labels whose lines may have
// changed, told once per layout pass.
#pragma once

#include "platform/ui/Forward.h"

#include <functional>

namespace ui {

/// Tells `observer` of every view one of whose subviews was shown or hidden, once per layout
/// pass, after the pass laid the views out (so it sees the rows where their containers put
/// them), shallowest first. What the observer marks for layout waits for the next pass. One
/// observer, process-wide; an empty one removes it. Main thread only.
void setVisibilityObserver(std::function<void(View& superview)> observer);

/// Tells `observer` of every label of more than one line whose text, font or number of lines
/// changed, once per layout pass, after the visibility observer. What it marks for layout waits
/// for the next pass. One observer, process-wide; an empty one removes it. Main thread only.
void setWrappedTextObserver(std::function<void(Label& label)> observer);

/// A label's lines may have changed (the label calls this).
void wrappedTextChanged(Label& label);

}
