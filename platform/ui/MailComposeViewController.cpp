#include "platform/ui/MailComposeViewController.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/SheetRows.h"
#include "platform/ui/Window.h"

namespace ui {

namespace {

struct MailState {
    bool canSendMail = true;
    std::vector<ComposedMail> sent;
};

MailState& state()
{
    static MailState instance;
    return instance;
}

std::string joined(std::vector<std::string> const& parts)
{
    std::string text;
    for (auto const& part : parts)
        text += (text.empty() ? "" : ", ") + part;
    return text;
}

}

MailComposeViewControllerDelegate::~MailComposeViewControllerDelegate() = default;
void MailComposeViewControllerDelegate::didFinishWith(MailComposeViewController&, MailComposeResult, std::optional<std::string> const&) { }

MailComposeViewController::MailComposeViewController() = default;
MailComposeViewController::~MailComposeViewController() = default;

bool MailComposeViewController::canSendMail() { return state().canSendMail; }
void MailComposeViewController::setCanSendMail(bool canSend) { state().canSendMail = canSend; }
std::vector<ComposedMail> const& MailComposeViewController::sentMails() { return state().sent; }
void MailComposeViewController::clearSentMails() { state().sent.clear(); }

void MailComposeViewController::addAttachmentData(std::vector<uint8_t> data, std::string mimeType, std::string fileName)
{
    mail_.attachments.push_back({ std::move(data), std::move(mimeType), std::move(fileName) });
}

bool MailComposeViewController::finish(MailComposeResult result, std::optional<std::string> error)
{
    if (isFinished_)
        return false;
    isFinished_ = true;
    if (result == MailComposeResult::Sent)
        state().sent.push_back(mail_);
    if (auto delegate = mailComposeDelegate.lock())
        delegate->didFinishWith(*this, result, error);
    return true;
}

void MailComposeViewController::loadView()
{
    auto root = std::make_shared<View>(Window::mainScreenBounds());
    root->name = "mailComposer";
    root->setBackgroundColor(Color::white());
    auto addLabel = [&](std::string name, std::string text) {
        auto label = std::make_shared<Label>();
        label->name = std::move(name);
        label->setNumberOfLines(0);
        label->setText(std::move(text));
        root->addSubview(std::move(label));
    };
    addLabel("mailTo", "To: " + joined(mail_.toRecipients));
    addLabel("mailSubject", "Subject: " + mail_.subject);
    addLabel("mailBody", mail_.body);
    auto addButton = [&](std::string title, MailComposeResult result) {
        auto button = std::make_shared<Button>(ButtonType::System);
        button->name = "mailAction";
        button->setTitle(title, ControlState::Normal);
        // The button lives in our view, so it may point at us.
        button->addTarget(ControlEvent::TouchUpInside, [this, result] { finish(result); });
        root->addSubview(std::move(button));
    };
    addButton("Send", MailComposeResult::Sent);
    addButton("Cancel", MailComposeResult::Cancelled);
    setView(root);
}

void MailComposeViewController::viewDidLayoutSubviews()
{
    layOutSheetRows(*view(), 60, 30);
}

}
