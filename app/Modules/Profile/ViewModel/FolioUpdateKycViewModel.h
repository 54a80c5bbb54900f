// FolioUpdateKycViewModel.h - a folio's supplementary KYC values as the KYC form shows and sends them.
#pragma once

#include "app/Helper/Reply.h"
#include "app/Modules/FolioCreation/Model/IncomeSlabModel.h"
#include "app/Modules/FolioCreation/Model/OccupationModel.h"
#include "app/Modules/Profile/DataController/FolioDetail.h"
#include "app/Modules/Profile/Model/CompleteFatcaModel.h"
#include "platform/dispatch/Clock.h"
#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/Observable.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plenwick {

class CreateFolioAPI;
class FolioDetail;

using OccupationViewModelsReply = Reply<std::vector<OccupationViewModel>>;
using IncomeSlabViewModelsReply = Reply<std::vector<IncomeSlabViewModel>>;

/// Holds the saved values (`completeFatcaModel`, whose codes are what is sent) and the five
/// texts the form shows. Each text mirrors itself into the record, and every change tells the
/// screen (`valueChanged`) and judges the form (`isAllFieldValid`). The saved codes become
/// descriptions whichever of the saved values and the two lists arrives first. Results arrive
/// on the main thread, each stream shared with a replay of one.
class FolioUpdateKycViewModel : public std::enable_shared_from_this<FolioUpdateKycViewModel> {
public:
    /// The requests out, for the overlay.
    rx::ActivityIndicator activity;
    FolioUpdateKycViewModel();

    std::function<void(bool)> isAllFieldValid;
    std::function<void()> valueChanged;

    CompleteFatcaModel const& completeFatcaModel() const { return completeFatcaModel_; }
    /// Changes the record (the screen writes the chosen codes through it), then tells both callbacks.
    void updateModel(std::function<void(CompleteFatcaModel&)> const& change);

    std::string const& netWorth() const { return netWorth_; }
    void setNetWorth(std::string text);
    std::string const& netWorthDate() const { return netWorthDate_; }
    void setNetWorthDate(std::string text);
    std::string const& occupation() const { return occupation_; }
    void setOccupation(std::string text);
    std::string const& politicalStatus() const { return politicalStatus_; }
    void setPoliticalStatus(std::string text);
    std::string const& annualIncome() const { return annualIncome_; }
    /// An empty text also drops the slab code: income and net worth exclude each other.
    void setAnnualIncome(std::string text);

    std::vector<IncomeSlabViewModel> incomeSlabViewModels;
    std::vector<OccupationViewModel> occupationViewModels;

    /// An occupation, the political status, and an income or both net-worth values.
    bool validateField() const;
    /// "dd-MMM-yyyy", English months.
    std::string dateToString(dispatch::Time date) const;
    void updateOccupationValue(std::vector<OccupationViewModel> const& occupations);
    /// Shows the saved slab's description; a slab the list lacks is none, and the saved net worth
    /// and its date show in its place.
    void updateGrossAnnualIncomeValue(std::vector<IncomeSlabViewModel> const& incomeSlabs);

    rx::Observable<OccupationViewModelsReply> occupationList(std::shared_ptr<CreateFolioAPI> const& API);
    rx::Observable<IncomeSlabViewModelsReply> annualIncomeSlabList(std::shared_ptr<CreateFolioAPI> const& API);
    rx::Observable<CompleteFatcaReply> completeFatcaDetails(std::shared_ptr<FolioDetail> const& API,
        std::string const& folioNumber);
    /// Sends the six values: folio, slab code, net worth and its date, occupation code, political status.
    rx::Observable<StatusReply> updateKYC(std::shared_ptr<FolioDetail> const& API, std::string const& folioNumber);

private:
    void modelChanged();
    void savedValuesArrived(CompleteFatcaModel const& saved);
    bool isListedSlab(std::string const& slab, std::vector<IncomeSlabViewModel> const& incomeSlabs) const;
    void savedNetWorthInPlaceOfTheSlab();
    void notifyValueChanged() const;

    CompleteFatcaModel completeFatcaModel_;
    std::string netWorth_;
    std::string netWorthDate_;
    std::string occupation_;
    std::string politicalStatus_;
    std::string annualIncome_;
    bool incomeSlabsArrived_ = false;
};

}
