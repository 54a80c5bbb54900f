// RecordingScreen.h - a controller that writes its lifecycle into a shared log.
#pragma once

#include "platform/ui/ViewController.h"

#include <memory>
#include <string>
#include <vector>

using EventLog = std::vector<std::string>;

// Give several screens the same log and their events interleave in the order they happened, which
// lets a test compare one list.
class RecordingScreen : public ui::ViewController {
public:
    RecordingScreen(std::string name, std::shared_ptr<EventLog> log)
        : name(std::move(name))
        , log(std::move(log))
    {
    }

    void viewDidLoad() override { record("didLoad"); }
    void viewWillAppear(bool) override { record("willAppear"); }
    void viewDidAppear(bool) override { record("didAppear"); }
    void viewWillDisappear(bool) override
    {
        record("willDisappear");
        // Sampled during the callback because a popped controller has lost its navigation
        // controller by the time a test could ask.
        hadNavigationControllerWhenLeaving = navigationController() != nullptr;
    }
    void viewDidDisappear(bool) override { record("didDisappear"); }

    // An entry is the name, a dot and the event: a screen named A logs "A.didAppear".
    void record(std::string const& event) { log->push_back(name + "." + event); }

    std::string name;
    std::shared_ptr<EventLog> log;
    bool hadNavigationControllerWhenLeaving = false;
};

inline std::shared_ptr<RecordingScreen> makeScreen(std::string name, std::shared_ptr<EventLog> const& log)
{
    return std::make_shared<RecordingScreen>(std::move(name), log);
}
