// PickerList.h - a list arriving for the folio or scheme field of a form.
#pragma once

#include "app/CustomViews/CustomPickerView.h"
#include "app/Helper/EditingMoment.h"
#include "app/Helper/OverlaidRequest.h"
#include "app/Modules/Statements/ViewModel/FolioSchemeRows.h"
#include "platform/ui/TextField.h"

#include <string>

#include <vector>

namespace plenwick {

/// Keeps `rows` as `list` and shows them on `field`'s wheel, each by `title`, `onSelect` taking
/// the one chosen; a list that is not empty opens `field`, and with it the wheel, on it, unless
/// a field took the editing since the list was `asked` for.
template<class Row, class Title, class OnSelect>
void showPickerList(std::vector<Row>& list, std::vector<Row> rows, ui::TextField* field, Title title, OnSelect onSelect,
    EditingMoment const& asked)
{
    list = std::move(rows);
    bindPickerRows(field, list, std::move(title), std::move(onSelect));
    if (!list.empty())
        asked.raise(field);
}

/// The folio lookup of a form (its `folioNumbersViewModel`, `folioNumberTextField` and
/// `disposeBag`), counted in its `viewModel.activity`: folios open the field's wheel on them,
/// `onSelect` taking the one chosen; a failure is a toast.
template<class Form, class OnSelect>
void loadFolioList(Form& form, rx::Observable<ActiveFoliosReply> request, OnSelect onSelect)
{
    EditingMoment asked;
    subscribeOverlaid<ActiveFoliosReply>(
        std::move(request), form.viewModel.activity,
        [&form, onSelect, asked](ActiveFoliosReply const& reply) {
            if (!reply.success)
                form.showToastMessage(reply.message);
            else if (reply.payload)
                showPickerList(form.folioNumbersViewModel, *reply.payload, form.folioNumberTextField, folioRowTitle, onSelect, asked);
        },
        [&form](std::string const& message) { form.showToastMessage(message); })
        .disposed(form.disposeBag);
}

}
