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
/// all of which the person may edit (a tap on a field's caption edits the field). To shows each
/// recipient behind a ", " the composer writes: a separator typed or pasted (a comma or a
/// semicolon) ends the recipient before it and is written so, and what is typed or pasted at the
/// end of a filled recipient (one set in code, or one the person ended with a separator, Return or
/// by leaving the field) starts another. What is typed at the end of the recipient being typed, or
/// of one Send refused, goes on in it. Send (offered while To names someone) judges each address
/// in To ("Name <address>" by the address in the brackets): where one is not an e-mail address,
/// words under To say which and the sheet stays as it is; else it takes the mail as the sheet
/// shows it and adds it to sentMails() (the newest four are kept). Cancel sends nothing. Either
/// way the delegate is told, and dismisses the composer, as on the platform. A test or the
/// presenter may also end the composition (finish).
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
    /// What the person did with a recipient in To: ended it (or code set it), is typing it, or
    /// had it refused by Send, which leaves it to be mended.
    enum class RecipientState : unsigned char { Filled, Typed, Refused };
    struct RecipientsEdit;
    /// The person's edit of `range` in To, `text`, by `replacement`, as the composer writes it.
    static RecipientsEdit editedRecipients(std::string const& text, std::vector<RecipientState> states, Range range,
        std::string const& replacement);
    /// A person's edit of To; false when the composer wrote the field itself, or took nothing.
    bool editRecipients(TextField& to, Range range, std::string const& replacement);
    /// Return, or leaving To, ends the recipients being typed; refused ones wait to be mended.
    void fillTypedRecipients();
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
    // One for each recipient in To, in order, as separators part them; one missing is filled.
    std::vector<RecipientState> recipientStates_;
};

}
