// MailComposeViewController.h - the mail composer: records the mail it would send.
#pragma once

#include "platform/ui/ViewController.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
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

/// Stands in for the platform mail composer. Nothing is sent: a test or the presenter ends
/// the composition (finish); a mail finished as sent is added to sentMails().
class MailComposeViewController : public ViewController {
public:
    MailComposeViewController();
    ~MailComposeViewController() override;

    /// Whether the device has a mail account; true unless a test or the presenter says not.
    static bool canSendMail();
    static void setCanSendMail(bool canSend);
    static std::vector<ComposedMail> const& sentMails();
    static void clearSentMails();

    void setToRecipients(std::vector<std::string> recipients) { mail_.toRecipients = std::move(recipients); }
    void setCcRecipients(std::vector<std::string> recipients) { mail_.ccRecipients = std::move(recipients); }
    void setBccRecipients(std::vector<std::string> recipients) { mail_.bccRecipients = std::move(recipients); }
    void setSubject(std::string subject) { mail_.subject = std::move(subject); }
    void setMessageBody(std::string body, bool isHTML)
    {
        mail_.body = std::move(body);
        mail_.isHTML = isHTML;
    }
    void addAttachmentData(std::vector<uint8_t> data, std::string mimeType, std::string fileName);
    ComposedMail const& mail() const { return mail_; }

    std::weak_ptr<MailComposeViewControllerDelegate> mailComposeDelegate;

    /// The person ended the composition with `result`; tells the delegate. Only once.
    bool finish(MailComposeResult result, std::optional<std::string> error = std::nullopt);

    void loadView() override;
    void viewDidLayoutSubviews() override;

private:
    ComposedMail mail_;
    bool isFinished_ = false;
};

}
