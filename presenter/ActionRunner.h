// ActionRunner.h - carries out a person's action on the screen, sent as JSON.
#pragma once

#include "platform/json/DictFwd.h"
#include "platform/ui/Forward.h"

#include <memory>
#include <string>

namespace ui::testing {
class Driver;
}

namespace presenter {

class ViewIds;

/// Turns the protocol's actions (PROTOCOL.md, "Actions") into the test driver's taps, typing
/// and selections, so that the presenter obeys the same rules as a finger: a control that is
/// hidden, covered, transparent or disabled gets nothing. Main thread only; every action
/// settles the main queue before it returns.
class ActionRunner {
public:
    enum class Status {
        Done,       ///< the screen reacted
        Refused,    ///< nothing happened: out of reach, or the screen declined
        NoSuchView, ///< the view is gone, or no shown view matches the key
        Invalid,    ///< malformed: unknown action, missing or mistyped member
    };
    struct Outcome {
        Status status = Status::Invalid;
        std::string message;
    };

    ActionRunner(ui::testing::Driver& driver, ViewIds& ids);
    ~ActionRunner();

    Outcome run(Dict const& action);

private:
    std::shared_ptr<ui::View> target(Dict const& action, Outcome& failure) const;
    ui::PageViewController* pageViewControllerShowing(ui::View const& view) const;

    ui::testing::Driver& driver_;
    ViewIds& ids_;
};

}
