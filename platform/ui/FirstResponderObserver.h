// FirstResponderObserver.h - the platform's begin- and end-editing notifications, process-wide.
#pragma once

#include "platform/ui/Forward.h"

#include <functional>

namespace ui {

/// Tells `observer` of every view that becomes (true) or stops being (false) first responder,
/// after the view's own editing events; the keyboard manager watches them. One observer,
/// process-wide; an empty one removes it. Main thread only.
void setFirstResponderObserver(std::function<void(View&, bool)> observer);

/// How many times a view has become first responder in the process: a count above one kept
/// earlier means some field took the editing since. Main thread only.
unsigned long long firstResponderTurns();

}
