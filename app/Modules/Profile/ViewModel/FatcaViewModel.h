// FatcaViewModel.h - the investor's FATCA declaration and tax residencies outside India.
#pragma once

#include "app/Helper/Reply.h"
#include "platform/rx/Observable.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plenwick {

class FatcaAPI;
struct ProfileFatcaModel;

/// One tax residency outside India; each text empty when the reply has none.
struct TaxDetailCellViewModel {
    std::string taxCountry;
    std::string taxIdentificationNumber;
    std::string taxIdentificationType;

    bool operator==(TaxDetailCellViewModel const&) const = default;
};

/// The display values of the reply's FATCA part; only the residency list changes later, when a
/// residency is deleted.
class FatcaViewModel : public std::enable_shared_from_this<FatcaViewModel> {
public:
    explicit FatcaViewModel(ProfileFatcaModel const& modelObj);

    std::string addressType;
    std::string countryOfBirth;
    std::string netWorth;
    std::string occupation;
    /// None when the reply has no list; an empty list stays a list.
    std::optional<std::vector<TaxDetailCellViewModel>> taxDetailsCellViewModel;
    std::optional<std::string> placeOfBirth;
    std::string politicalStatus;
    bool taxOutsideIndia = false;

    /// Deletes the residency at `index`. Without a list, or with an
    /// index outside it, nothing is sent and the reply is (false, ""). An accepted deletion
    /// removes the residency whose tax id was sent, wherever it lies by then.
    rx::Observable<StatusReply> deleteFatca(std::shared_ptr<FatcaAPI> const& API, int index, std::string const& panNumber);
};

}
