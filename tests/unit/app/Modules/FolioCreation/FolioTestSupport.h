// FolioTestSupport.h - a fake of the folio lists, a log of a page's validity, and a window to
// show one folio page in.
#pragma once

#include "app/Modules/FolioCreation/DataController/CreateFolioAPI.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/json/Dict.h"
#include "platform/rx/Observable.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Testing.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Window.h"
#include "tests/support/ManualClockScope.h"
#include "tests/support/NotExpected.h"
#include "tests/support/ValidityLog.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace test {

/// Answers each list from its member (a call without one fails the test); records the calls.
class FakeCreateFolioAPI final : public plenwick::CreateFolioAPI {
public:
    template<class Reply>
    using Answer = std::function<rx::Observable<Reply>()>;

    Answer<plenwick::TaxStatusListReply> onTaxStatus;
    Answer<plenwick::OccupationListReply> onOccupation;
    Answer<plenwick::IncomeSlabListReply> onIncomeSlab;
    Answer<plenwick::CountryListReply> onCountry;
    Answer<plenwick::AddressTypeListReply> onAddressType;
    Answer<plenwick::TaxIdTypeListReply> onTaxIdType;
    Answer<plenwick::BankNameListReply> onBankName;
    Answer<plenwick::PayoutMechanismListReply> onPayoutMechanism;
    Answer<plenwick::AccountTypeListReply> onAccountType;
    /// Answers an upload; called with the folio id. Without it an upload fails the test.
    std::function<plenwick::ChequeLeafUploadReply(std::string const&)> onUpload;
    std::vector<std::string> calls;

    template<class Reply>
    static Answer<Reply> reply(Reply value)
    {
        return [value] { return rx::just(value); };
    }

    rx::Observable<plenwick::TaxStatusListReply> taxStatusList(Dict const& parameters) override
    {
        calls.push_back("taxStatus " + parameters.dump());
        return answer(onTaxStatus, "taxStatusList");
    }
    rx::Observable<plenwick::OccupationListReply> occupationList(Dict const&) override
    {
        calls.push_back("occupation");
        return answer(onOccupation, "occupationList");
    }
    rx::Observable<plenwick::IncomeSlabListReply> annualIncomeList(Dict const&) override
    {
        calls.push_back("incomeSlab");
        return answer(onIncomeSlab, "annualIncomeList");
    }
    rx::Observable<plenwick::CountryListReply> countryList(Dict const&) override
    {
        calls.push_back("country");
        return answer(onCountry, "countryList");
    }
    rx::Observable<plenwick::AddressTypeListReply> addressTypeList(Dict const&) override
    {
        calls.push_back("addressType");
        return answer(onAddressType, "addressTypeList");
    }
    rx::Observable<plenwick::TaxIdTypeListReply> taxIdTypeList(Dict const&) override
    {
        calls.push_back("taxIdType");
        return answer(onTaxIdType, "taxIdTypeList");
    }
    rx::Observable<plenwick::BankNameListReply> bankNameList(Dict const&) override
    {
        calls.push_back("bankName");
        return answer(onBankName, "bankNameList");
    }
    rx::Observable<plenwick::PayoutMechanismListReply> payoutMechanismList(Dict const&) override
    {
        calls.push_back("payoutMechanism");
        return answer(onPayoutMechanism, "payoutMechanismList");
    }
    rx::Observable<plenwick::AccountTypeListReply> accountTypeListWithTaxStatus(std::string const& taxStatusCode) override
    {
        calls.push_back("accountType " + taxStatusCode);
        return answer(onAccountType, "accountTypeListWithTaxStatus");
    }
    void uploadChequeLeafForFolio(ui::Image const&, std::string const& folioNumber, UploadResponseBlock responseBlock) override
    {
        calls.push_back("upload " + folioNumber);
        if (!onUpload) {
            ADD_FAILURE() << "call not expected by this test: uploadChequeLeafForFolio";
            return;
        }
        responseBlock(onUpload(folioNumber));
    }

private:
    template<class Reply>
    static rx::Observable<Reply> answer(Answer<Reply> const& given, std::string const& name)
    {
        return given ? given() : notExpected<Reply>(name);
    }
};

/// Brings a field of a scrolling form into view with no keyboard over it, then starts editing it.
inline bool focusField(ui::testing::Driver& driver, ui::TextField* field)
{
    driver.dismissKeyboard();
    if (auto* form = dynamic_cast<ui::ScrollView*>(field->superview()))
        driver.scroll(form, { 0, std::max(0.0, field->frame().origin.y - 120) });
    return driver.tap(field);
}

/// Replaces the field's text as a person would: focus, select all and delete, type.
inline void enterText(ui::testing::Driver& driver, ui::TextField* field, std::string const& text)
{
    EXPECT_TRUE(focusField(driver, field));
    driver.clear(field);
    driver.type(field, text);
}

/// A window holding one screen of the "Folio" storyboard, and a driver over it.
class FolioPageWindow {
public:
    explicit FolioPageWindow(std::shared_ptr<ui::ViewController> screen)
    {
        window->setRootViewController(std::move(screen));
        window->makeKeyAndVisible();
        driver.settle();
    }

    std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>(ui::Window::mainScreenBounds());
    ui::testing::Driver driver { *window };
};

}
