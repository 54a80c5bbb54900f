// PickerList.h - a list arriving for the one picker the folio and scheme fields share.
#pragma once

#include "app/CustomViews/CustomPickerView.h"
#include "app/Helper/OverlaidRequest.h"
#include "app/Modules/Statements/ViewModel/FolioSchemeRows.h"
#include "platform/ui/TextField.h"

#include <string>

#include <vector>

namespace plenwick {

/// Keeps `rows` as `list`; a list that is not empty opens `field`, and with it the picker, on it.
template<class Row>
void showPickerList(std::vector<Row>& list, std::vector<Row> rows, ui::TextField* field, CustomPickerView& picker)
{
    list = std::move(rows);
    if (list.empty())
        return;
    if (field)
        field->becomeFirstResponder();
    picker.reloadAllComponents();
}

/// The folio lookup of a form with the shared picker (its `pickerType`, `folioNumbersViewModel`,
/// `folioNumberTextField`, `pickerView` and `disposeBag`), counted in its `viewModel.activity`:
/// folios open the picker on them; a failure is a toast.
template<class Form>
void loadFolioList(Form& form, rx::Observable<ActiveFoliosReply> request)
{
    form.pickerType = StatementsPickerType::activeFolios;
    subscribeOverlaid<ActiveFoliosReply>(
        std::move(request), form.viewModel.activity,
        [&form](ActiveFoliosReply const& reply) {
            if (!reply.success)
                form.showToastMessage(reply.message);
            else if (reply.payload)
                showPickerList(form.folioNumbersViewModel, *reply.payload, form.folioNumberTextField, *form.pickerView);
        },
        [&form](std::string const& message) { form.showToastMessage(message); })
        .disposed(form.disposeBag);
}

}
