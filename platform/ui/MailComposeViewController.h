// MailComposeViewController.h - the mail composer: the person writes a mail; it records what
// would be sent.
#pragma once

#include "platform/ui/ViewController.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ui {

enum class MailComposeResult { Cancelled, Saved, Sent, Failed };

/// A mail as the composer holds it.
struct ComposedMail {
    struct Attachment {
        std::vector<uint8_t> data;
        std::string mimeType;
        std::string fileName;
    };
    std::vector<std::string> toRecipients;
    std::vector<std::string> ccRecipients;
    std::vector<std::string> bccRecipients;
    std::string subject;
    std::string body;
    bool isHTML = false;
    std::vector<Attachment> attachments;
};

class MailComposeViewControllerDelegate {
public:
    virtual ~MailComposeViewControllerDelegate();
    /// The person finished; the composer does not dismiss itself, the delegate does.
    virtual void didFinishWith(MailComposeViewController& controller, MailComposeResult result,
        std::optional<std::string> const& error);
};

/// Stands in for the platform mail composer. Nothing is sent. It rises over the dimmed screen
/// it was presented from as a sheet with Cancel and Send, the To and Subject fields and a body,
/// all of which the person may edit (a tap on a field's caption edits the field). To keeps each
/// recipient apart: the ones set in code, and each the person ended (a separator typed, Return,
/// or the field left), are filled, and what is typed at the end of a filled one starts another
/// behind a ", " the composer writes. Send (offered while To names someone) judges each address
/// in To: where one is not an e-mail address, words under To say which and the sheet stays as
/// it is; else it takes the mail as the sheet shows it and adds it to sentMails() (the newest four
/// are kept). Cancel sends nothing. Either way the delegate is told, and dismisses the composer,
/// as on the platform. A test or the presenter may also end the composition (finish).
class MailComposeViewController : public ViewController {
public:
    MailComposeViewController();
    ~MailComposeViewController() override;

    /// Whether the device has a mail account; true unless a test or the presenter says not.
    static bool canSendMail();
    static void setCanSendMail(bool canSend);
    static std::vector<ComposedMail> const& sentMails();
    static void clearSentMails();

    void setToRecipients(std::vector<std::string> recipients);
    void setCcRecipients(std::vector<std::string> recipients) { mail_.ccRecipients = std::move(recipients); }
    void setBccRecipients(std::vector<std::string> recipients) { mail_.bccRecipients = std::move(recipients); }
    void setSubject(std::string subject);
    void setMessageBody(std::string body, bool isHTML);
    void addAttachmentData(std::vector<uint8_t> data, std::string mimeType, std::string fileName);
    /// The mail as the sheet shows it: with what the person typed into its fields.
    ComposedMail mail() const;

    std::weak_ptr<MailComposeViewControllerDelegate> mailComposeDelegate;

    /// The person ended the composition with `result`; tells the delegate. Only once. Sent is
    /// refused, with the words under To, while To holds what is not an e-mail address.
    bool finish(MailComposeResult result, std::optional<std::string> error = std::nullopt);

    void loadView() override;
    void viewDidLayoutSubviews() override;

private:
    class BodyWatcher;
    class RecipientsWatcher;
    void layOut();
    void showMail();
    void refreshSend();
    /// A person's edit of To; false when the composer wrote the field itself.
    bool editRecipients(TextField& to, Range range, std::string const& replacement);
    /// Whether every address in To is an e-mail address; if not, the words say which.
    bool judgeRecipients();
    void showRecipientWords(std::string words);

    ComposedMail mail_;
    bool isFinished_ = false;
    // Parts of our view, laid out on each pass.
    View* sheet_ = nullptr;
    Label* titleLabel_ = nullptr;
    Button* cancelButton_ = nullptr;
    Button* sendButton_ = nullptr;
    std::vector<std::pair<Label*, TextField*>> rows_;
    std::vector<View*> separators_;
    Label* recipientWords_ = nullptr;
    TextView* body_ = nullptr;
    std::shared_ptr<BodyWatcher> bodyWatcher_;
    std::shared_ptr<RecipientsWatcher> recipientsWatcher_;
    // The recipient in To the person is typing, counted from 0; every other one is filled.
    std::optional<size_t> typedRecipient_;
};

}
