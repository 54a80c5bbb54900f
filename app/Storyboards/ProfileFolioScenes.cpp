// The folio servicing scenes of the "Profile" storyboard: a folio's sub-list with its payout
// picker panel, the IFSC update and the folio contact edit.
#include "app/Storyboards/Storyboards.h"

#include "app/CustomViews/CustomPickerView.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/CustomViews/LightContentLabel.h"
#include "app/CustomViews/NavHeaderView.h"
#include "app/CustomViews/NavTitleLabel.h"
#include "app/Modules/Profile/View/DetailsViewController.h"
#include "app/Modules/Profile/View/FolioEditContactViewController.h"
#include "app/Modules/Profile/View/UpdateIFSCCodeViewController.h"
#include "app/Storyboards/FormSceneParts.h"
#include "platform/ui/StackView.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TableView.h"

namespace plenwick {

namespace {

using namespace scenes;

constexpr double headerHeight = 88;

struct NavHeader {
    NavTitleLabel* title = nullptr;
    ui::Button* back = nullptr;
};

/// The dark header with a Back button and the title.
NavHeader navHeader(ui::SceneBuilder& b, std::function<void()> back)
{
    double width = widthOf(b);
    auto* header = b.add<NavHeaderView>("headerView", { 0, 0, width, headerHeight });
    auto* button = b.add<ui::Button>("backButton", { 8, 44, 72, 44 }, header);
    button->setTitle("Back", ui::ControlState::Normal);
    button->setTitleColor(ui::Color::white(), ui::ControlState::Normal);
    button->addTarget(ui::ControlEvent::TouchUpInside, std::move(back));
    auto* title = b.add<NavTitleLabel>("headerLabel", { 88, 44, width - 176, 44 }, header);
    title->setTextAlignment(ui::TextAlignment::Center);
    return { title, button };
}

void layoutDetails(DetailsViewController& vc, ui::SceneBuilder& b)
{
    auto bounds = b.root().bounds();
    b.root().setBackgroundColor(ui::Color::white());
    vc.headerLabel = navHeader(b, [&vc] { vc.backAction(); }).title;
    vc.tableView = b.add<ui::TableView>("tableView", { 0, headerHeight, bounds.width(), bounds.height() - headerHeight });
    vc.tableView->separatorStyle = ui::TableViewCellSeparatorStyle::SingleLine;

    auto* rudHeader = b.add<ui::View>("rudHeaderView", { 0, 0, bounds.width(), 48 });
    auto* note = b.add<LightContentLabel>("rudHeaderLabel", { margin, 8, bounds.width() - 2 * margin, 32 }, rudHeader);
    note->setNumberOfLines(0);
    note->setText("View a scheme's unclaimed redemptions and dividends");
    vc.rudHeaderView = rudHeader->shared_from_this();
    rudHeader->removeFromSuperview();

    // The panel lives outside the tree until a change tap slides it up.
    double panelHeight = DetailsViewController::pickerPanelHeight;
    auto* panel = b.add<ui::View>("pickerContainerView", { 0, bounds.height(), bounds.width(), panelHeight });
    panel->setBackgroundColor(ui::Color::white());
    panel->layer().borderWidth = 1;
    panel->layer().borderColor = AppColors::grey;
    auto* cancel = link(b, "cancelPickerButton", "Cancel", { 16, 8, 80, 36 }, panel);
    cancel->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.cancelPicker(); });
    auto* title = b.add<DarkContentLabel>("pickerTitleLabel", { 100, 8, bounds.width() - 200, 36 }, panel);
    title->setText("Payout Mechanism");
    title->setTextAlignment(ui::TextAlignment::Center);
    auto* done = link(b, "changePayoutButton", "Change", { bounds.width() - 96, 8, 80, 36 }, panel);
    done->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.changeAction(); });
    vc.pickerView = b.add<CustomPickerView>("pickerView", { 0, 52, bounds.width(), panelHeight - 52 }, panel);
    vc.pickerContainerView = panel->shared_from_this();
    panel->removeFromSuperview();
}

void layoutUpdateIFSC(UpdateIFSCCodeViewController& vc, ui::SceneBuilder& b)
{
    double width = widthOf(b);
    b.root().setBackgroundColor(ui::Color::white());
    auto header = navHeader(b, [&vc] { vc.backTapped(); });
    header.title->setText("Update IFSC");
    vc.backButton = header.back;
    auto* caption = line(b, "ifscCaptionLabel", { margin, 112, width - 2 * margin, 20 });
    caption->setText("Enter the new IFSC code of this bank account");
    vc.ifscCodeField = b.add<CustomTextField>("ifscCodeField", { margin, 144, width - 2 * margin, 40 });
    vc.ifscCodeField->setPlaceholder("IFSC code");
    vc.ifscCodeField->autocorrectionType = ui::AutocorrectionType::No;
    vc.ifscCodeField->autocapitalizationType = ui::AutocapitalizationType::AllCharacters;
    vc.submitButton = mainButton(b, "submitButton", "Submit", 224);
    vc.submitActivityIndicator = spinner(b, "submitActivityIndicator", { width / 2 - 16, 280, 32, 32 });
}

struct ContactEditor {
    ui::StackView* detail = nullptr;
    DarkContentLabel* value = nullptr;
    ui::Button* edit = nullptr;
    ui::View* editor = nullptr;
    CustomTextField* field = nullptr;
    ui::Button* save = nullptr;
    ui::Button* cancel = nullptr;
};

/// A caption, the current value with its Edit button, and in the same place the editor with
/// its field, Save and Cancel.
ContactEditor contactEditor(ui::SceneBuilder& b, std::string const& kind, std::string const& caption, double y)
{
    double width = widthOf(b);
    ContactEditor parts;
    auto* title = line(b, kind + "CaptionLabel", { margin, y, width - 2 * margin, 20 });
    title->setText(caption);
    parts.detail = b.add<ui::StackView>(kind + "DetailView", { margin, y + 28, width - 2 * margin - 72, 32 });
    parts.value = b.add<DarkContentLabel>(kind + "Label", { 0, 0, width - 2 * margin - 72, 32 }, parts.detail);
    parts.detail->addArrangedSubview(parts.value->shared_from_this());
    parts.edit = link(b, kind + "EditButton", "Edit", { width - margin - 64, y + 28, 64, 32 });
    parts.editor = b.add<ui::View>(kind + "EditView", { 0, y + 24, width, 112 });
    parts.field = b.add<CustomTextField>(kind + "TextField", { margin, 0, width - 2 * margin, 40 }, parts.editor);
    parts.field->autocorrectionType = ui::AutocorrectionType::No;
    parts.cancel = link(b, kind + "CancelButton", "Cancel", { width - margin - 184, 64, 88, 36 }, parts.editor);
    parts.save = link(b, kind + "SaveButton", "Save", { width - margin - 88, 64, 88, 36 }, parts.editor);
    return parts;
}

void layoutFolioEditContact(FolioEditContactViewController& vc, ui::SceneBuilder& b)
{
    b.root().setBackgroundColor(ui::Color::white());
    auto header = navHeader(b, [&vc] { vc.backTapped(); });
    header.title->setText("Contact Details");
    vc.backButton = header.back;

    auto email = contactEditor(b, "email", "Email ID", 112);
    vc.emailDetailView = email.detail;
    vc.emailLabel = email.value;
    vc.emailEditButton = email.edit;
    vc.emailEditView = email.editor;
    vc.emailTextField = email.field;
    vc.emailTextField->setPlaceholder("Enter new Email ID");
    vc.emailTextField->keyboardType = ui::KeyboardType::EmailAddress;
    vc.emailTextField->autocapitalizationType = ui::AutocapitalizationType::None;
    vc.emailSaveButton = email.save;
    email.edit->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.editEmailTapped(); });
    email.cancel->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.cancelEmailTapped(); });

    auto mobile = contactEditor(b, "mobile", "Mobile Number", 256);
    vc.mobileDetailView = mobile.detail;
    vc.mobileLabel = mobile.value;
    vc.mobileEditButton = mobile.edit;
    vc.mobileEditView = mobile.editor;
    vc.mobileTextField = mobile.field;
    vc.mobileTextField->setPlaceholder("Enter new mobile number");
    vc.mobileTextField->keyboardType = ui::KeyboardType::NumberPad;
    vc.mobileSaveButton = mobile.save;
    mobile.edit->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.editMobileTapped(); });
    mobile.cancel->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.cancelMobileTapped(); });
}

}

void registerProfileFolioScenes(ui::Storyboard& board)
{
    board.scene<DetailsViewController>("DetailsViewController", layoutDetails);
    board.scene<UpdateIFSCCodeViewController>("UpdateIFSCCodeViewController", layoutUpdateIFSC);
    board.scene<FolioEditContactViewController>("FolioEditContactViewController", layoutFolioEditContact);
}

}
