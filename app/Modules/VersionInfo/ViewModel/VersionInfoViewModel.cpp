/*
 * Decides whether a reply calls for the update alert and remembers a skipped version. versionInfo
 * maps each reply through decide, which reads the skip memory that skipVersion writes and erases
 * it when the alert is due. The two keys are set and removed together.
 */
#include "app/Modules/VersionInfo/ViewModel/VersionInfoViewModel.h"

#include "app/Helper/ZORVUserDefault.h"
#include "app/Modules/VersionInfo/Model/VersionOrder.h"
#include "platform/store/Bundle.h"
#include "platform/store/UserDefaults.h"

namespace plenwick {

namespace {

constexpr char const* skipVersionKey = "skipVersion";
constexpr char const* storeVersionKey = "storeVersion";

}

rx::Observable<VersionDecision> VersionInfoViewModel::versionInfo(std::shared_ptr<VersionAPI> const& api) const
{
    // Shared: the decision forgets the skip memory, which must happen once per check.
    return api->configDetails()
        .observeOn(rx::MainScheduler::instance)
        .map([](VersionReply const& reply) { return decide(reply); })
        .shareReplay(1);
}

VersionDecision VersionInfoViewModel::decide(VersionReply const& reply)
{
    auto const& model = reply.payload;
    if (!model)
        return {};
    // A missing app version becomes empty, which any non-empty store version beats; a missing
    // store version is never newer.
    auto appVersion = store::Bundle::main().string("CFBundleShortVersionString").value_or("");
    auto storeVersion = model->currentVersion.value_or("");
    if (!isNewerVersion(storeVersion, appVersion))
        return {};

    auto& defaults = ZORVUserDefault::userDefault();
    bool forceUpdate = model->forceUpdate.value_or(false);
    auto skipped = defaults.string(storeVersionKey);
    // The skip matches by exact text, unlike the ordering above: skipping "2.0" does not cover
    // "2.00".
    if (skipped && !forceUpdate && *skipped == storeVersion && defaults.boolean(skipVersionKey))
        return { false, storeVersion, false };

    // With the old skip gone, "Next Time" leaves nothing stored, so the next check can ask again.
    defaults.removeObject(skipVersionKey);
    defaults.removeObject(storeVersionKey);
    defaults.synchronize();
    return { true, storeVersion, forceUpdate };
}

void VersionInfoViewModel::skipVersion(std::string const& storeVersion)
{
    auto& defaults = ZORVUserDefault::userDefault();
    defaults.set(storeVersion, storeVersionKey);
    defaults.set(true, skipVersionKey);
    defaults.synchronize();
}

}
