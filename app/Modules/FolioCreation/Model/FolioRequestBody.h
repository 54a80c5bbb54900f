// FolioRequestBody.h - the body of a folio save and of the final submission.
#pragma once

#include "platform/json/DictFwd.h"

#include <string>

namespace plenwick {

struct CreateFolioModel;

/// Who applies: the folio is for a minor or not, and the investor's PAN (empty when unknown).
struct FolioApplicant {
    bool isMinor = false;
    std::string panNumber;
};

/// The whole body: "holdmode" "SINGLE" and "brokerCode" "DIRECT" always, "id" and
/// "newFolioComplete" when known, "soleApplicantDetail" always, "bankDetails" and "nominees"
/// when the folio has them. Only set fields are sent. A minor nominee is sent with
/// "guardianName" and its address under "guardianAddress", from the wizard and the review alike.
Dict folioRequestDict(CreateFolioModel const& model, FolioApplicant const& applicant);

/// A save's body: the whole body with the folio's save key, when it has one.
Dict folioSaveDict(CreateFolioModel const& model, FolioApplicant const& applicant);

}
