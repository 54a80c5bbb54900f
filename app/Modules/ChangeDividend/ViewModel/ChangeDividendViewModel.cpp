/*
 * Holds the chosen folio and scheme and turns API replies into what the screen shows. Selecting a
 * scheme fills schemeName, schemeCode and reinvest; bind() combines them into allFieldValid, and
 * submitClicked reads them back to ask for the opposite option. schemeCodeAvailable marks a
 * pending pre-fill: while it is `available`, clearing is blocked and the scheme is to be found by
 * its code. Replies are handled on the main scheduler.
 */
#include "app/Modules/ChangeDividend/ViewModel/ChangeDividendViewModel.h"

#include "app/CustomViews/AppFonts.h"
#include "app/Modules/ChangeDividend/DataController/ChangeDividentAPI.h"
#include "platform/json/Dict.h"
#include "platform/rx/Schedulers.h"
#include "platform/ui/AttributedString.h"

namespace plenwick {

namespace {

FolioSchemesReply schemesOf(FolioReinvestListReply const& reply)
{
    // A payload without a list becomes an empty list, so an absent payload here means the reply
    // had none.
    FolioSchemesReply schemes { reply.success, reply.message, std::nullopt };
    if (reply.payload)
        schemes.payload = reply.payload->folioReinvestArray.value_or(std::vector<FoliosSchemesModel> {});
    return schemes;
}

}

// Any dictionary, even one lacking both keys, counts as a pre-fill; a missing value is stored as
// empty text.
ChangeDividendViewModel::ChangeDividendViewModel(std::optional<Dict> const& dict)
    : schemeCodeAvailable(dict ? SchemeCodeAvailable::available : SchemeCodeAvailable::notAvailable)
{
    if (!dict)
        return;
    schemeCode.setValue(dict::string(*dict, "schemeCode").value_or(""));
    folioNumber.setValue(dict::string(*dict, "folioNumber").value_or(""));
}

ChangeDividendViewModel::~ChangeDividendViewModel() = default;

void ChangeDividendViewModel::bind()
{
    // Clearing a chosen scheme empties schemeCode first, which gives false; the next two changes
    // give false again and distinctUntilChanged drops them. shareReplay hands the latest result to
    // a later subscriber.
    allFieldValid = rx::combineLatest(schemeName.asObservable(), schemeCode.asObservable(), reinvest.asObservable(),
        [](std::string const& name, std::string const& code, std::string const& option) {
            return !name.empty() && !code.empty() && !option.empty();
        })
                        .distinctUntilChanged()
                        .shareReplay(1);
}

void ChangeDividendViewModel::clearAllSchemeData()
{
    if (schemeCodeAvailable == SchemeCodeAvailable::available)
        return;
    schemeCode.setValue("");
    schemeName.setValue("");
    reinvest.setValue("");
}

void ChangeDividendViewModel::schemeSelected(FoliosSchemesModel const& schemeDetail)
{
    schemeName.setValue(schemeDetail.schemeName.value_or(""));
    schemeCode.setValue(schemeDetail.schemeCode.value_or(""));
    reinvest.setValue(schemeDetail.reinvest.value_or(""));
}

// Only the exact text "Y" counts as reinvest; "N" and an empty option both read as payout.
bool ChangeDividendViewModel::isReinvestAvailable() const
{
    return reinvest.value() == "Y";
}

std::string ChangeDividendViewModel::currentDividentOptionName() const
{
    return isReinvestAvailable() ? "Re-Invest" : "Payout";
}

bool ChangeDividendViewModel::isRedirectFromMyFolioList() const
{
    return schemeCodeAvailable == SchemeCodeAvailable::available;
}

int ChangeDividendViewModel::getSelectedSchemeRowInCaseOfMyFolioList(std::vector<FoliosSchemesModel> const& schemeArray) const
{
    // The first match wins, and a scheme without a code matches nothing, not even an empty
    // schemeCode.
    auto const code = schemeCode.value();
    for (size_t index = 0; index < schemeArray.size(); ++index) {
        if (schemeArray[index].schemeCode == code)
            return static_cast<int>(index);
    }
    return -1;
}

ui::AttributedString ChangeDividendViewModel::attributedStringForCurrentDividend() const
{
    auto const blue = ui::Color::rgb255(36, 133, 189);
    ui::TextAttributes plain { .font = AppFonts::regular(12), .foregroundColor = blue };
    ui::TextAttributes option { .font = AppFonts::medium(12), .foregroundColor = ui::Color::rgb255(1, 1, 1) };
    ui::AttributedString line("(Currently Chosen dividend option: ", plain);
    line.append(ui::AttributedString(currentDividentOptionName(), option));
    line.append(ui::AttributedString(")", plain));
    return line;
}

rx::Observable<ReinvestFolioRowsReply> ChangeDividendViewModel::folioList(std::shared_ptr<ChangeDividentAPI> const& API) const
{
    return API->folioListAPI()
        .observeOn(rx::MainScheduler::instance)
        .map([](ReinvestFolioListReply const& reply) {
            // A success without a folio list keeps the payload absent, while an empty list gives a
            // present, empty payload. A folio without a number becomes a row with empty text.
            ReinvestFolioRowsReply rows { reply.success, reply.message, std::nullopt };
            if (reply.success && reply.payload && reply.payload->folioNumbersList) {
                rows.payload.emplace();
                for (auto const& folio : *reply.payload->folioNumbersList)
                    rows.payload->push_back({ folio.folioNumber.value_or("") });
            }
            return rows;
        });
}

rx::Observable<FolioSchemesReply> ChangeDividendViewModel::schemeValues(std::shared_ptr<ChangeDividentAPI> const& API,
    std::string const& folioNumber) const
{
    // The variable's state outlives this view model only as long as a subscription keeps it.
    auto chosen = this->folioNumber;
    // Say folio 11 is asked for, then 22: when the reply for 11 arrives, `chosen` reads "22" and
    // the filter drops it, so that stream ends without a value.
    return API->folioSchemesAPI(Dict { { "", "" } }, folioNumber)
        .observeOn(rx::MainScheduler::instance)
        .filter([chosen, folioNumber](FolioReinvestListReply const&) { return chosen.value() == folioNumber; })
        .map(schemesOf)
        .shareReplay(1);
}

rx::Observable<FolioSchemesReply> ChangeDividendViewModel::submitClicked(std::shared_ptr<ChangeDividentAPI> const& API) const
{
    // With "Y" current this sends "N", otherwise "Y". The values are read at the call, so a later
    // pick does not alter this request.
    return API->transactionReinvestAPI(isReinvestAvailable() ? "N" : "Y", schemeCode.value(), folioNumber.value())
        .observeOn(rx::MainScheduler::instance)
        .map(schemesOf)
        .shareReplay(1);
}

}
