// AumDetailsViewModel.h - one asset class in detail: its share, its value and its top schemes.
#pragma once

#include "app/Modules/Dashboard/ViewModel/AumCellViewModel.h"

#include <string>
#include <vector>

namespace plenwick {

struct TopSchemeCellViewModel {
    TopSchemeModel topSchemeModelObj;

    bool operator==(TopSchemeCellViewModel const&) const = default;
};

struct AumDetailsViewModel {
    AumModel aumModel;

    /// The share to two places in its shortest form, then " %" ("45.68 %", "12.0 %").
    std::string percentStr() const;
    AUMType aumType() const { return aumTypeOf(aumModel.aumType); }
    std::vector<TopSchemeCellViewModel> cellVMs() const;
    /// "Top 3 Performing Scheme for Equity".
    std::string titleWithCount() const;
};

/// "₹ " and the amount in its shortest form with a fraction ("₹ 250.0"); none counts as 0.
std::string rupeesShortest(std::optional<double> amount);

}
