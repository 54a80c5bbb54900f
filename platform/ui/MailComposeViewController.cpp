#include "platform/ui/MailComposeViewController.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/SheetLook.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"
#include "platform/ui/Window.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <string_view>

namespace ui {

namespace {

struct MailState {
    bool canSendMail = true;
    std::vector<ComposedMail> sent;
};

// Nothing leaves the process, so the record of sent mails is all a send leaves behind: only the
// newest few are kept, so that sending again and again does not grow the app.
constexpr size_t keptSentMails = 4;

MailState& state()
{
    static MailState instance;
    return instance;
}

// The platform's page sheet: it starts 10 points under the status bar (taller on a phone with
// a notch), its parts 16 points in from its sides, clear of the home indicator's strip.
constexpr double sheetGap = 10;
constexpr double composerSide = 16;
constexpr double barHeight = 56;
constexpr double fieldRowHeight = 44;
// Between the body and the keyboard's place while it edits.
constexpr double bodyClearance = 8;
constexpr Color captionColor = Color::rgb255(142, 142, 147);
constexpr Color refusalColor = Color::rgb255(255, 59, 48);
Font const textFont = Font::systemFont(17);
Font const wordsFont = Font::systemFont(15);
// Under the words, before the line that closes the To row.
constexpr double wordsGap = 8;

double statusBarHeight(Rect const& screen) { return screen.height() >= 812 ? 44 : 20; }

std::string joined(std::vector<std::string> const& parts)
{
    std::string text;
    for (auto const& part : parts)
        text += (text.empty() ? "" : ", ") + part;
    return text;
}

bool isSeparator(char c) { return c == ',' || c == ';'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }

size_t separatorsIn(std::string_view text) { return static_cast<size_t>(std::ranges::count_if(text, isSeparator)); }

// Whether `text` holds a character of an address: one that is neither a blank nor a separator.
bool holdsAddressCharacters(std::string_view text)
{
    return std::ranges::any_of(text, [](char c) { return !isBlank(c) && !isSeparator(c); });
}

// Whether an edit of `range` lands at the end of a recipient: nothing but blanks from there to
// the next separator.
bool endsARecipient(std::string_view text, Range range)
{
    std::string_view after = text.substr(range.location);
    after = after.substr(0, after.find_first_of(",;"));
    return range.length <= after.size() && !holdsAddressCharacters(after);
}

// local@domain: one "@", a local part with no blanks nor the characters that would need quoting,
// and a domain of two or more labels of letters, digits and inner hyphens.
bool isEmailAddress(std::string_view address)
{
    size_t at = address.find('@');
    if (at == 0 || at == std::string_view::npos || address.find('@', at + 1) != std::string_view::npos)
        return false;
    auto plain = [](unsigned char c) { return c > ' ' && c != 0x7f && std::string_view(R"(()<>[]:;,\")").find(static_cast<char>(c)) == std::string_view::npos; };
    if (!std::ranges::all_of(address.substr(0, at), plain))
        return false;
    std::string_view domain = address.substr(at + 1);
    size_t labels = 0;
    for (size_t start = 0; start <= domain.size(); ++labels) {
        size_t end = std::min(domain.find('.', start), domain.size());
        std::string_view label = domain.substr(start, end - start);
        auto letterOrDigit = [](unsigned char c) { return std::isalnum(c) || c >= 0x80; };
        if (label.empty() || label.front() == '-' || label.back() == '-'
            || !std::ranges::all_of(label, [&](unsigned char c) { return letterOrDigit(c) || c == '-'; }))
            return false;
        start = end + 1;
    }
    return labels >= 2;
}

// "Asha Verma <asha@example.com>", as an address copied from another mail reads: the address is
// what the angle brackets hold.
bool isRecipientAddress(std::string_view recipient)
{
    size_t open = recipient.rfind('<');
    if (recipient.ends_with('>') && open != std::string_view::npos && recipient.substr(0, open).find('>') == std::string_view::npos)
        return isEmailAddress(recipient.substr(open + 1, recipient.size() - open - 2));
    return isEmailAddress(recipient);
}

std::string refusalOf(std::vector<std::string> const& refused)
{
    std::string words;
    for (auto const& address : refused)
        words += (words.empty() ? "“" : ", “") + address + "”";
    return words + (refused.size() == 1 ? " is not a valid e-mail address." : " are not valid e-mail addresses.");
}

// What stands between the separators of To, blanks around it dropped: a recipient, or nothing.
std::vector<std::string> partsOf(std::string_view text)
{
    std::vector<std::string> parts;
    for (size_t start = 0; start <= text.size();) {
        size_t end = std::min(text.find_first_of(",;", start), text.size());
        std::string_view part = text.substr(start, end - start);
        size_t first = part.find_first_not_of(" \t");
        parts.emplace_back(first == std::string_view::npos ? std::string_view() : part.substr(first, part.find_last_not_of(" \t") - first + 1));
        start = end + 1;
    }
    return parts;
}

// The addresses typed into To.
std::vector<std::string> recipientsIn(std::string_view text)
{
    auto parts = partsOf(text);
    std::erase_if(parts, [](std::string const& part) { return part.empty(); });
    return parts;
}

}

MailComposeViewControllerDelegate::~MailComposeViewControllerDelegate() = default;
void MailComposeViewControllerDelegate::didFinishWith(MailComposeViewController&, MailComposeResult, std::optional<std::string> const&) { }

// The sheet is laid out again as its body's editing starts and ends: the body ends above the
// keyboard's place while it edits, as the platform's composer does.
class MailComposeViewController::BodyWatcher : public TextViewDelegate {
public:
    explicit BodyWatcher(MailComposeViewController& composer)
        : composer_(composer)
    {
    }
    void textViewDidBeginEditing(TextView&) override { composer_.layOut(); }
    void textViewDidEndEditing(TextView&) override { composer_.layOut(); }

private:
    MailComposeViewController& composer_; // which owns this watcher
};

// Keeps the recipients in To apart as the person edits them.
class MailComposeViewController::RecipientsWatcher : public TextFieldDelegate {
public:
    explicit RecipientsWatcher(MailComposeViewController& composer)
        : composer_(composer)
    {
    }
    bool shouldChangeCharactersIn(TextField& to, Range range, std::string const& replacement) override
    {
        return composer_.editRecipients(to, range, replacement);
    }
    bool textFieldShouldReturn(TextField&) override
    {
        composer_.fillTypedRecipients();
        return true;
    }
    void textFieldDidEndEditing(TextField&) override { composer_.fillTypedRecipients(); }

private:
    MailComposeViewController& composer_; // which owns this watcher
};

MailComposeViewController::MailComposeViewController()
{
    // The screen it came from stays drawn, dimmed, above the sheet.
    modalPresentationStyle = ModalPresentationStyle::PageSheet;
}

MailComposeViewController::~MailComposeViewController() = default;

bool MailComposeViewController::canSendMail() { return state().canSendMail; }
void MailComposeViewController::setCanSendMail(bool canSend) { state().canSendMail = canSend; }
std::vector<ComposedMail> const& MailComposeViewController::sentMails() { return state().sent; }
void MailComposeViewController::clearSentMails() { state().sent.clear(); }

void MailComposeViewController::setToRecipients(std::vector<std::string> recipients)
{
    mail_.toRecipients = std::move(recipients);
    showMail();
}

void MailComposeViewController::setSubject(std::string subject)
{
    mail_.subject = std::move(subject);
    showMail();
}

void MailComposeViewController::setMessageBody(std::string body, bool isHTML)
{
    mail_.body = std::move(body);
    mail_.isHTML = isHTML;
    showMail();
}

void MailComposeViewController::addAttachmentData(std::vector<uint8_t> data, std::string mimeType, std::string fileName)
{
    mail_.attachments.push_back({ std::move(data), std::move(mimeType), std::move(fileName) });
}

ComposedMail MailComposeViewController::mail() const
{
    ComposedMail shown = mail_;
    if (rows_.size() == 2 && body_) {
        shown.toRecipients = recipientsIn(rows_[0].second->text());
        shown.subject = rows_[1].second->text();
        shown.body = body_->text();
    }
    return shown;
}

bool MailComposeViewController::finish(MailComposeResult result, std::optional<std::string> error)
{
    if (isFinished_)
        return false;
    if (result == MailComposeResult::Sent && !judgeRecipients())
        return false;
    isFinished_ = true;
    // The keyboard goes with the sheet; what was typed is already in the fields.
    if (View* root = viewIfLoaded())
        root->endEditing(true);
    if (result == MailComposeResult::Sent) {
        auto& sent = state().sent;
        if (sent.size() >= keptSentMails)
            sent.erase(sent.begin(), sent.end() - static_cast<std::ptrdiff_t>(keptSentMails - 1));
        sent.push_back(mail());
    }
    if (auto delegate = mailComposeDelegate.lock())
        delegate->didFinishWith(*this, result, error);
    return true;
}

bool MailComposeViewController::judgeRecipients()
{
    // Each part of To in its place, so that a refused one is known where it stands.
    std::vector<std::string> parts = rows_.size() == 2 ? partsOf(rows_[0].second->text()) : mail_.toRecipients;
    recipientStates_.resize(parts.size(), RecipientState::Filled);
    std::vector<std::string> refused;
    for (size_t index = 0; index < parts.size(); ++index) {
        if (parts[index].empty() || isRecipientAddress(parts[index]))
            continue;
        refused.push_back(parts[index]);
        recipientStates_[index] = RecipientState::Refused;
    }
    showRecipientWords(refused.empty() ? std::string() : refusalOf(refused));
    return refused.empty();
}

void MailComposeViewController::showRecipientWords(std::string words)
{
    if (!recipientWords_ || recipientWords_->text().value_or("") == words)
        return;
    recipientWords_->setHidden(words.empty());
    recipientWords_->setText(std::move(words));
    layOut();
}

struct MailComposeViewController::RecipientsEdit {
    std::string text;
    size_t caret = 0;
    std::vector<RecipientState> states;
};

// The one rule for separators, however the edit came (typed, pasted, over a selection): a
// separator ends the recipient before it and is written ", ", and what comes at the end of a
// filled recipient starts another behind one. A separator that would end no recipient, blanks at
// a recipient's start and blanks before a separator are dropped, so each recipient stands behind
// exactly ", ". The recipient the caret ends in is being typed, if the edit put or took some of an
// address, or a separator; the ones a separator ended are filled.
MailComposeViewController::RecipientsEdit MailComposeViewController::editedRecipients(std::string const& text,
    std::vector<RecipientState> states, Range range, std::string const& replacement)
{
    size_t const recipient = separatorsIn(std::string_view(text).substr(0, range.location));
    states.resize(separatorsIn(text) + 1, RecipientState::Filled);
    size_t const recipientStart = recipient == 0 ? 0 : text.find_last_of(",;", range.location - 1) + 1;
    size_t start = range.location;
    size_t end = range.location + range.length;

    bool holdsAddress = holdsAddressCharacters(std::string_view(text).substr(recipientStart, start - recipientStart));
    bool separatorDue = holdsAddress && !replacement.empty() && states[recipient] == RecipientState::Filled
        && endsARecipient(text, range);
    bool touchesAddress = holdsAddressCharacters(std::string_view(text).substr(start, end - start));
    std::string written;
    std::string blanks; // kept only if an address character follows them
    size_t separatorsWritten = 0;
    auto writeSeparator = [&] {
        if (written.empty()) {
            // Blanks already before the caret stand before this separator.
            while (start > recipientStart && isBlank(text[start - 1]))
                --start;
        }
        written += ", ";
        ++separatorsWritten;
        separatorDue = false;
    };
    for (char c : replacement) {
        if (isSeparator(c)) {
            separatorDue = separatorDue || holdsAddress;
            blanks.clear();
        } else if (isBlank(c)) {
            if (holdsAddress && !separatorDue)
                blanks += c;
        } else {
            if (separatorDue)
                writeSeparator();
            written += blanks + c;
            blanks.clear();
            holdsAddress = true;
            touchesAddress = true;
        }
    }
    // A separator already after the recipient ends it: the caret goes past that one.
    size_t caretPast = 0;
    if (separatorDue) {
        size_t next = std::min(text.find_first_not_of(" \t", end), text.size());
        if (next < text.size() && isSeparator(text[next])) {
            caretPast = std::min(text.find_first_not_of(" \t", next + 1), text.size()) - end;
            states[recipient] = RecipientState::Filled;
        } else {
            writeSeparator();
            end = next;
        }
    } else {
        written += blanks;
    }

    RecipientsEdit edit;
    edit.text = text.substr(0, start) + written + text.substr(end);
    edit.caret = start + written.size() + caretPast;
    size_t const removedSeparators = separatorsIn(std::string_view(text).substr(start, end - start));
    edit.states.assign(states.begin(), states.begin() + static_cast<std::ptrdiff_t>(recipient));
    edit.states.insert(edit.states.end(), separatorsWritten, RecipientState::Filled);
    edit.states.push_back(touchesAddress || separatorsWritten > 0 ? RecipientState::Typed : states[recipient]);
    edit.states.insert(edit.states.end(), states.begin() + static_cast<std::ptrdiff_t>(recipient + removedSeparators + 1), states.end());
    return edit;
}

bool MailComposeViewController::editRecipients(TextField& to, Range range, std::string const& replacement)
{
    std::string const& text = to.text();
    auto edit = editedRecipients(text, std::move(recipientStates_), range, replacement);
    recipientStates_ = std::move(edit.states);
    std::string plain = text;
    plain.replace(range.location, range.length, replacement);
    // Words about what To held before this edit say nothing of what it holds now.
    if (plain != text)
        showRecipientWords({});
    if (edit.text == plain && edit.caret == range.location + replacement.size())
        return true;
    if (edit.text != text) {
        to.setText(std::move(edit.text));
        refreshSend();
    }
    to.setSelectedRange({ edit.caret, 0 });
    return false;
}

void MailComposeViewController::fillTypedRecipients()
{
    std::ranges::replace(recipientStates_, RecipientState::Typed, RecipientState::Filled);
}

void MailComposeViewController::showMail()
{
    if (rows_.size() != 2 || !body_)
        return;
    recipientStates_.clear();
    rows_[0].second->setText(joined(mail_.toRecipients));
    rows_[1].second->setText(mail_.subject);
    body_->setText(mail_.body);
    refreshSend();
}

void MailComposeViewController::refreshSend()
{
    if (rows_.size() != 2 || !sendButton_)
        return;
    sendButton_->setEnabled(!recipientsIn(rows_[0].second->text()).empty());
    std::string subject = rows_[1].second->text();
    titleLabel_->setText(subject.empty() ? "New Message" : subject);
}

void MailComposeViewController::loadView()
{
    auto root = std::make_shared<View>(Window::mainScreenBounds());
    root->name = "mailComposer";
    root->setBackgroundColor(sheet::dimming);
    auto sheet = std::make_shared<View>();
    sheet->name = "mailSheet";
    sheet->setBackgroundColor(Color::white());
    sheet->layer().cornerRadius = 10;
    sheet->setClipsToBounds(true);
    sheet_ = sheet.get();

    auto title = std::make_shared<Label>();
    title->name = "mailTitle";
    title->setFont(Font::boldSystemFont(17));
    title->setTextAlignment(TextAlignment::Center);
    titleLabel_ = title.get();
    sheet->addSubview(std::move(title));
    auto addButton = [&](std::string text, Font font, MailComposeResult result) {
        auto button = std::make_shared<Button>(ButtonType::System);
        button->name = "mailAction";
        button->setTitle(std::move(text), ControlState::Normal);
        button->titleLabel()->setFont(font);
        // The button lives in our view, so it may point at us.
        button->addTarget(ControlEvent::TouchUpInside, [this, result] { finish(result); });
        Button* raw = button.get();
        sheet->addSubview(std::move(button));
        return raw;
    };
    cancelButton_ = addButton("Cancel", textFont, MailComposeResult::Cancelled);
    sendButton_ = addButton("Send", Font::boldSystemFont(17), MailComposeResult::Sent);

    auto addSeparator = [&] {
        auto line = std::make_shared<View>();
        line->setBackgroundColor(sheet::separatorColor);
        separators_.push_back(line.get());
        sheet->addSubview(std::move(line));
    };
    addSeparator();
    auto addRow = [&](std::string caption, std::string name) {
        auto label = std::make_shared<Label>();
        label->setText(std::move(caption));
        label->setFont(textFont);
        label->setTextColor(captionColor);
        auto field = std::make_shared<TextField>();
        field->name = std::move(name);
        field->setFont(textFont);
        rows_.emplace_back(label.get(), field.get());
        // A tap on the caption edits its field, as on the platform's composer.
        label->setUserInteractionEnabled(true);
        label->addGestureRecognizer(std::make_shared<TapGestureRecognizer>([weak = std::weak_ptr<TextField>(field)](TapGestureRecognizer&) {
            if (auto edited = weak.lock())
                edited->becomeFirstResponder();
        }));
        // The field lives in our view, so it may point at us.
        field->addTarget(ControlEvent::EditingChanged, [this] { refreshSend(); });
        sheet->addSubview(std::move(label));
        sheet->addSubview(std::move(field));
        addSeparator();
        return rows_.back().second;
    };
    TextField* to = addRow("To:", "mailTo");
    to->keyboardType = KeyboardType::EmailAddress;
    to->autocapitalizationType = AutocapitalizationType::None;
    recipientsWatcher_ = std::make_shared<RecipientsWatcher>(*this);
    to->delegate = recipientsWatcher_;
    auto words = std::make_shared<Label>();
    words->name = "mailToWarning";
    words->setFont(wordsFont);
    words->setTextColor(refusalColor);
    words->setNumberOfLines(0);
    words->setHidden(true);
    recipientWords_ = words.get();
    sheet->addSubview(std::move(words));
    addRow("Subject:", "mailSubject");

    auto body = std::make_shared<TextView>();
    body->name = "mailBody";
    body->setFont(textFont);
    body->setTextColor(Color::black());
    body_ = body.get();
    bodyWatcher_ = std::make_shared<BodyWatcher>(*this);
    body->delegate = bodyWatcher_;
    sheet->addSubview(std::move(body));

    root->addSubview(std::move(sheet));
    setView(root);
    showMail();
}

void MailComposeViewController::viewDidLayoutSubviews() { layOut(); }

void MailComposeViewController::layOut()
{
    if (!sheet_)
        return;
    Rect bounds = view()->bounds();
    double top = statusBarHeight(bounds) + sheetGap;
    double width = bounds.width();
    sheet_->setFrame({ 0, top, width, std::max(0.0, bounds.height() - top) });

    double cancelWidth = cancelButton_->sizeThatFits({ width, barHeight }).width;
    double sendWidth = sendButton_->sizeThatFits({ width, barHeight }).width;
    cancelButton_->setFrame({ composerSide, 0, cancelWidth, barHeight });
    sendButton_->setFrame({ width - composerSide - sendWidth, 0, sendWidth, barHeight });
    // The title keeps the middle, as wide as the wider button leaves on both sides.
    double reserved = composerSide + std::max(cancelWidth, sendWidth) + 8;
    titleLabel_->setFrame({ reserved, 0, std::max(0.0, width - 2 * reserved), barHeight });

    double y = barHeight;
    separators_[0]->setFrame({ 0, y, width, 0.5 });
    y += 0.5;
    for (size_t index = 0; index < rows_.size(); ++index) {
        auto [caption, field] = rows_[index];
        double captionWidth = caption->sizeThatFits({ width, fieldRowHeight }).width;
        caption->setFrame({ composerSide, y, captionWidth, fieldRowHeight });
        double fieldLeft = composerSide + captionWidth + 6;
        field->setFrame({ fieldLeft, y, std::max(0.0, width - composerSide - fieldLeft), fieldRowHeight });
        y += fieldRowHeight;
        if (index == 0 && !recipientWords_->isHidden()) {
            double wordsWidth = std::max(0.0, width - 2 * composerSide);
            double height = recipientWords_->sizeThatFits({ wordsWidth, 0 }).height;
            recipientWords_->setFrame({ composerSide, y, wordsWidth, height });
            y += height + wordsGap;
        }
        separators_[index + 1]->setFrame({ composerSide, y, width - composerSide, 0.5 });
        y += 0.5;
    }
    double foot = sheet_->bounds().height() - sheet::footInset;
    if (body_->isFirstResponder())
        foot = std::min(foot, sheet_->bounds().height() - sheet::keyboardBarHeight - bodyClearance);
    body_->setFrame({ composerSide, y, std::max(0.0, width - 2 * composerSide), std::max(0.0, foot - y) });
}

}
