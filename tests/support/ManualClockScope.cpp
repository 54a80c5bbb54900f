/*
 * Swaps the main queue's clock for a manual one and keeps the old clock until destruction, while
 * the other methods forward to that shared queue. Scopes that overlap must end in reverse order,
 * or a wrong clock is put back.
 */
#include "tests/support/ManualClockScope.h"

#include "platform/dispatch/MainQueue.h"

#include <chrono>

namespace test {

dispatch::Time ManualClockScope::utc(int year, unsigned month, unsigned day, int hour, int minute, int second)
{
    using namespace std::chrono;
    sys_days date = year_month_day { std::chrono::year { year }, std::chrono::month { month }, std::chrono::day { day } };
    // The time of day is added as plain durations to midnight UTC, so it may run over: hour 25 on
    // 1 December gives 01:00 on 2 December.
    return time_point_cast<dispatch::Time::duration>(date + hours { hour } + minutes { minute } + std::chrono::seconds { second });
}

dispatch::Time ManualClockScope::firstInstant() { return utc(2026, 12, 1, 10); }

ManualClockScope::ManualClockScope(std::string zone)
    : ManualClockScope(firstInstant(), std::move(zone))
{
}

ManualClockScope::ManualClockScope(dispatch::Time start, std::string zone)
{
    auto& queue = dispatch::MainQueue::main();
    queue.reset();
    queue.adoptCurrentThread();
    previous_ = queue.setClock(std::make_unique<dispatch::ManualClock>(start, std::move(zone)));
}

ManualClockScope::~ManualClockScope()
{
    auto& queue = dispatch::MainQueue::main();
    // Emptied before the clock changes, so that work timed by the manual clock is not left to run
    // against the restored one.
    queue.reset();
    queue.setClock(std::move(previous_));
}

void ManualClockScope::advance(double seconds) { dispatch::MainQueue::main().advance(seconds); }

void ManualClockScope::runUntilIdle() { dispatch::MainQueue::main().runUntilIdle(); }

dispatch::Time ManualClockScope::now() const { return dispatch::MainQueue::main().now(); }

void ManualClockScope::setTimeZone(std::string zone) { dispatch::MainQueue::main().clock().setTimeZone(std::move(zone)); }

}
