// IncomeDetailViewModel.h - the income page's part of the folio, its lists and its validity.
#pragma once

#include "app/Modules/FolioCreation/DataController/CreateFolioAPI.h"
#include "app/Modules/FolioCreation/Model/IncomeDetailsModel.h"
#include "platform/dispatch/Clock.h"
#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/Observable.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace plenwick {

using TaxStatusRowsReply = Reply<std::vector<TaxStatusViewModel>>;
using OccupationRowsReply = Reply<std::vector<OccupationViewModel>>;
using IncomeSlabRowsReply = Reply<std::vector<IncomeSlabViewModel>>;

/// Holds the page's texts and mirrors every accepted change into `incomeDetailsModel`, which
/// the wizard saves. The texts are read through getters and changed through setters: a setter
/// writes the model, then reports validity through `isAllFieldValid`, then (for the five shown
/// texts) calls `valueChanged`. Setting a code reports validity only.
class IncomeDetailViewModel {
public:
    /// The requests out, for the overlay.
    rx::ActivityIndicator activity;
    explicit IncomeDetailViewModel(std::optional<IncomeDetailsModel> modelObj);

    /// Told the page's validity after every change of the model.
    std::function<void(bool)> isAllFieldValid;
    /// Told after every change of a shown text.
    std::function<void()> valueChanged;

    IncomeDetailsModel incomeDetailsModel;

    std::string const& netWorth() const { return netWorth_; }
    std::string const& netWorthDate() const { return netWorthDate_; }
    std::string const& taxStatus() const { return taxStatus_; }
    std::string const& occupation() const { return occupation_; }
    std::string const& annualIncome() const { return annualIncome_; }
    /// The typed net worth; the model gets it only when it reads as a whole number.
    void setNetWorth(std::string text);
    void setNetWorthDate(std::string text);
    void setTaxStatus(std::string text);
    void setOccupation(std::string text);
    /// An empty text also clears the slab's code.
    void setAnnualIncome(std::string text);
    void setTaxStatusCode(std::string code);
    void setOccupationCode(std::string code);
    void setAnnualIncomeCode(long long code);

    /// Tax status and occupation given, and either a slab or a net worth that is a whole
    /// number with its date.
    bool validateField() const;
    /// Whether the typed net worth is refused: some text that is no whole number.
    bool isNetWorthRefused() const;
    /// "dd-MMM-yyyy" in the device's time zone.
    static std::string dateToString(dispatch::Time date);

    /// Pick the saved code's entry (the default "01" when none is saved) and show its text.
    void updateSavedTaxValue(std::vector<TaxStatusViewModel> const& taxStatusViewModels);
    /// Likewise for the occupation (default "2").
    void updateOccupationValue(std::vector<OccupationViewModel> const& occupationViewModels);
    /// Likewise for the slab; the default 3 applies only while the model holds neither a slab
    /// nor a net worth.
    void updateGrossAnnualIncomeValue(std::vector<IncomeSlabViewModel> const& incomeSlabViewModels);

    /// Each: one reply on the main thread, shared with a replay of one; a reply with records
    /// gives rows and runs the matching update first. Never errors.
    rx::Observable<TaxStatusRowsReply> taxStatusList(std::shared_ptr<CreateFolioAPI> const& API, std::string const& filterType);
    rx::Observable<OccupationRowsReply> occupationList(std::shared_ptr<CreateFolioAPI> const& API);
    rx::Observable<IncomeSlabRowsReply> annualIncomeSlabList(std::shared_ptr<CreateFolioAPI> const& API);

private:
    void modelChanged();
    void textChanged();

    std::string netWorth_;
    std::string netWorthDate_;
    std::string taxStatus_;
    std::string occupation_;
    std::string annualIncome_;
};

}
