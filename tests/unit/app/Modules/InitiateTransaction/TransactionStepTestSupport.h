// TransactionStepTestSupport.h - what the shared steps' screen tests share: a recording wizard
// container and scheme-list opener, and scheme rows for scripted replies.
#pragma once

#include "app/Modules/InitiateTransaction/Common/Model/SchemeModel.h"
#include "app/Modules/InitiateTransaction/Common/View/NextValidationProtocol.h"
#include "app/Modules/InitiateTransaction/Common/View/SchemeListProtocol.h"
#include "platform/json/Dict.h"
#include "platform/ui/ViewController.h"

#include <string>
#include <vector>

namespace test {

/// A wizard container that keeps every validity a page reports.
class RecordingWizard final : public plenwick::NextValidationProtocol {
public:
    void nextButtonEnable(bool status) override { reports.push_back(status); }
    bool lastReport() const { return !reports.empty() && reports.back(); }

    std::vector<bool> reports;
};

/// The page under a scheme list: keeps every scheme handed back.
class RecordingOpener final : public ui::ViewController, public plenwick::SchemeListProtocol {
public:
    void didSelectScheme(plenwick::SchemeModel const& scheme) override { picked.push_back(scheme); }

    std::vector<plenwick::SchemeModel> picked;
};

inline Dict scheme(std::string const& code, std::string const& name, std::string const& type)
{
    return { { "schemeCode", code }, { "schemeName", name }, { "schemeType", type }, { "maxAmount", "1000000" } };
}

}
