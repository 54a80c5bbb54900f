#include "platform/rx/Binder.h"
#include "platform/rx/ControlProperty.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Subjects.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>

namespace {

struct Label {
    std::optional<std::string> text;
    int sets = 0;
};

rx::Binder<std::optional<std::string>> textBinder(std::shared_ptr<Label> const& label)
{
    return rx::Binder<std::optional<std::string>>(label, [](Label& target, std::optional<std::string> const& text) {
        target.text = text;
        ++target.sets;
    });
}

TEST(Binder, setsOnTheMainThreadAndDropsValuesOnceTheTargetIsGone)
{
    test::ManualClockScope clock;
    auto label = std::make_shared<Label>();
    rx::PublishSubject<std::string> name;
    rx::DisposeBag bag;
    name.bind(textBinder(label)).disposed(bag); // string into an optional string
    name.onNext("Asha");
    EXPECT_EQ(label->text, "Asha") << "on the main thread: at once";

    std::thread([&] { name.onNext("from a worker"); }).join();
    EXPECT_EQ(label->text, "Asha");
    clock.runUntilIdle();
    EXPECT_EQ(label->text, "from a worker");

    std::weak_ptr<Label> gone = label;
    label.reset();
    name.onNext("nobody");
    EXPECT_TRUE(gone.expired()) << "a binding does not keep its view alive";
}

TEST(Binder, bindingToSubjectsRelaysAndControlProperties)
{
    rx::DisposeBag bag;
    rx::PublishSubject<int> source;
    rx::BehaviorRelay<int> relay { 0 };
    rx::PublishSubject<int> subject;
    std::vector<int> setByControl;
    rx::ControlProperty<int> property(relay, rx::Observer<int>([&](int value) { setByControl.push_back(value); }));
    std::vector<int> changes;
    property.changed().subscribe([&](int value) { changes.push_back(value); }).disposed(bag);

    source.bind(relay).disposed(bag);
    source.bind(property).disposed(bag);
    bool subjectCompleted = false;
    subject.subscribe({}, {}, [&] { subjectCompleted = true; }).disposed(bag);
    source.bind(subject).disposed(bag);
    source.onNext(5);
    source.onCompleted();
    EXPECT_EQ(relay.value(), 5);
    EXPECT_EQ(changes, std::vector { 5 });
    EXPECT_EQ(setByControl, std::vector { 5 });
    EXPECT_TRUE(subjectCompleted) << "a subject gets the end too";
    relay.accept(6); // a relay ignores the end and still works
    EXPECT_EQ(changes, (std::vector { 5, 6 }));
}

}
