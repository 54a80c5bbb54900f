// The texts the folio sub-list rows are made of: numbered headings, masks and placeholders.
#include "app/Modules/Profile/ViewModel/BankListCellViewModel.h"
#include "app/Modules/Profile/ViewModel/JointHolderViewModel.h"
#include "app/Modules/Profile/ViewModel/OTMViewModel.h"
#include "app/Modules/Profile/ViewModel/ProfileNomineeViewModel.h"

#include "platform/json/Dict.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

TEST(FolioRowViewModels, aJointHoldersPanShowsFourMasksItsLastFiveAndOneMore)
{
    struct Case {
        std::optional<std::string> pan;
        char const* shown;
    };
    // Only the ten-character value is masked: four X, its last five characters 1234F, then one
    // more X. Nine or eleven characters give an empty text, while an absent PAN reads NA.
    Case const cases[] = {
        { "ABCDE1234F", "XXXX1234FX" },
        { "ABCDE1234", "" },
        { "ABCDE1234FG", "" },
        { std::nullopt, "NA" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.pan.value_or("none"));
        JointHolderViewModel holder { JointHolderModel { std::nullopt, std::nullopt, std::nullopt, c.pan } };
        EXPECT_EQ(holder.pan(), c.shown);
    }
}

TEST(FolioRowViewModels, headingsAmountsAndPlaceholders)
{
    auto bank = BankListModel::fromDict(Dict { { "bankName", "Gamma" } });
    EXPECT_EQ(BankListCellViewModel { bank }.bankNameWithIndex(0), "1. Gamma") << "no default flag, no mark";
    // The flag is set on the model itself, and the next line wraps that model in a fresh view
    // model. Indexes count from zero, so 9 gives the heading "10.".
    bank->defaultBank = true;
    EXPECT_EQ(BankListCellViewModel { bank }.bankNameWithIndex(9), "10. Gamma (Default)");

    OTMViewModel otm { OTMModel::fromDict(Dict { { "maxAmount", 25000 } }) };
    EXPECT_EQ(otm.maxAmount(), "₹ 25000");
    // The entry carries only an amount, so the missing name falls back to NA behind its number.
    EXPECT_EQ(otm.firstNameWithIndex(2), "3. NA");
    EXPECT_EQ(OTMViewModel {}.maxAmount(), "NA");

    // The key is present with an empty value, which is a different case from a key left out.
    ProfileNomineeViewModel nominee { NomineeModel::fromDict(Dict { { "address1", "" } }) };
    EXPECT_EQ(nominee.nomineeAddress(), "NA") << "an empty address reads NA";
    JointHolderViewModel holder { JointHolderModel::fromDict(Dict { { "aadharStatus", "" } }) };
    EXPECT_EQ(holder.aadharStatus(), "NA");
}

}
