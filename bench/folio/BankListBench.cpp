// The bank page's bank list, 10 and 1,000 banks: from the reply's JSON text to the wheel showing
// the list, with the saved bank (the last one) shown again in its field. The budget is one frame
// (under 20 ms for 1,000 banks).
#include "app/Modules/FolioCreation/DataController/CreateFolioAPI.h"
#include "app/Modules/FolioCreation/View/BankDetailsViewController.h"
#include "app/Modules/BaseDataController/APIRequest.h"
#include "app/CustomViews/CustomPickerView.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/dispatch/MainQueue.h"
#include "platform/json/Dict.h"
#include "platform/ui/PickerView.h"
#include "platform/ui/Testing.h"
#include "platform/ui/Window.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace plenwick;

namespace {

// Bank 7 becomes `BK7`, `Bank of Plenwick 7` and `PLEN0100007`. Starting the numbers at 100000
// keeps the `ifscCode` values equally long for both list sizes. The benchmark rebuilds the last
// name from `count - 1`, so the naming must match there.
std::string bankListJson(int count)
{
    Dict banks = Dict::array();
    for (int number = 0; number < count; ++number) {
        banks.push_back({ { "bankCode", "BK" + std::to_string(number) }, { "bankName", "Bank of Plenwick " + std::to_string(number) },
            { "ifscCode", "PLEN0" + std::to_string(100000 + number) }, { "bankBranch", "Main Branch" } });
    }
    return Dict { { "status", true }, { "message", "Success" }, { "data", { { "bankList", banks } } } }.dump();
}

/// Reads the bank list from its JSON text when asked; the other lists are empty.
class BankListSource final : public CreateFolioAPI {
public:
    explicit BankListSource(std::string json)
        : json_(std::move(json))
    {
    }

    rx::Observable<BankNameListReply> bankNameList(Dict const&) override
    {
        // Parsed again on each call, so the cost of reading the text is paid for every page. Text
        // that does not parse is treated as an empty object.
        auto body = dict::parse(json_).value_or(Dict::object());
        // Kept in a local because `items` points into it.
        auto data = dict::object(body, "data");
        auto const* items = dict::member(data, "bankList");
        return rx::just(BankNameListReply { true, "", items ? readList<BankNameModel>(*items) : std::nullopt });
    }
    rx::Observable<PayoutMechanismListReply> payoutMechanismList(Dict const&) override
    {
        // A success with an empty list gives the page its answer without adding rows to the work
        // measured.
        return rx::just(PayoutMechanismListReply { true, "", std::vector<PayoutMechanismModel> {} });
    }
    rx::Observable<AccountTypeListReply> accountTypeListWithTaxStatus(std::string const&) override
    {
        return rx::just(AccountTypeListReply { true, "", std::vector<AccountTypeModel> {} });
    }
    // From here on the overrides produce no data of their own; the measurement makes no use of
    // them.
    rx::Observable<TaxStatusListReply> taxStatusList(Dict const&) override { return {}; }
    rx::Observable<OccupationListReply> occupationList(Dict const&) override { return {}; }
    rx::Observable<IncomeSlabListReply> annualIncomeList(Dict const&) override { return {}; }
    rx::Observable<CountryListReply> countryList(Dict const&) override { return {}; }
    rx::Observable<AddressTypeListReply> addressTypeList(Dict const&) override { return {}; }
    rx::Observable<TaxIdTypeListReply> taxIdTypeList(Dict const&) override { return {}; }
    void uploadChequeLeafForFolio(ui::Image const&, std::string const&, UploadResponseBlock) override { }

private:
    std::string json_;
};

void bankListToWheel(benchmark::State& state)
{
    registerAllStoryboards();
    auto count = static_cast<int>(state.range(0));
    auto api = std::make_shared<BankListSource>(bankListJson(count));
    int rows = 0;
    for (auto _ : state) {
        // Each pass gets a new window and page, since a page that already holds the list would
        // have less to do. Building them is kept off the clock.
        state.PauseTiming();
        auto window = std::make_shared<ui::Window>(ui::Window::mainScreenBounds());
        window->makeKeyAndVisible();
        auto page = instantiate<BankDetailsViewController>(AppStoryboard::folio);
        page->API = api;
        page->taxStatusCode = "01";
        auto saved = BankDetailsModel::fromDict(Dict::object());
        // The last bank of the list, `Bank of Plenwick 999` for 1,000 banks, so that a search from
        // the front has to go through all of it.
        saved.bankName = "Bank of Plenwick " + std::to_string(count - 1);
        page->updateModel(saved, "77");
        window->setRootViewController(page);
        ui::testing::Driver driver(*window);
        // Lets the page finish loading before the clock starts again.
        driver.settle();
        state.ResumeTiming();

        // The alert has to be dismissed before the field below is tapped.
        driver.tapAlertAction("OK");
        driver.tap(page->bankNameField);
        auto wheel = fieldPicker(page->bankNameField);
        // No picker on the field counts as 0 rows, which then shows in the `rows` counter.
        rows = wheel ? wheel->numberOfRows(0) : 0;
        if (rows > 0)
            benchmark::DoNotOptimize(wheel->textForRow(rows - 1, 0));

        state.PauseTiming();
        // Checked off the clock: a fast pass means nothing if the saved bank never reached the
        // field.
        if (page->bankNameField->text() != *saved.bankName)
            state.SkipWithError("the saved bank was not shown again");
        // Takes the page down and drains the queue here, so that leftovers of this pass do not run
        // in the timed part of the next.
        window->setRootViewController(nullptr);
        dispatch::MainQueue::main().runUntilIdle();
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
}

}

BENCHMARK(bankListToWheel)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);
