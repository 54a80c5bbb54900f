// InputToolbar.h - the bar the keyboard manager puts over a picker field.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ui {
class Toolbar;
}

namespace plenwick {

/// A toolbar with one titled item per action, in order, for a field's `inputAccessoryView`: the
/// last one (Done) at the bar's right end, after a flexible space, the others at its left.
std::shared_ptr<ui::Toolbar> inputToolbar(std::vector<std::pair<std::string, std::function<void()>>> items);

}
