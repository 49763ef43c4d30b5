/*
 * Builds the mail window, checks what was typed, finds the mail server and hands the message to
 * SendEmail. A click on "Send Mail" runs straight through these steps, and each one that fails
 * shows a message and ends the click. The recipient boxes are filled from the settings and read
 * back when sending. MX1 keeps the servers of its lookup, which the click reads after GetMX, and
 * Winsock1 carries the dialogue and must be closed before a new one can begin.
 */
#include "mail/send_mail.h"

#include <QWidget>

#include "core/shared_state.h"
#include "mail/mail_text.h"
#include "platform/dialogs.h"
#include "platform/settings.h"

namespace vovevez {

using platform::MsgBox;
using platform::MsgStyle;

namespace {

// The check of the sender's address as the window always made it: any characters, "@", a letter,
// digit or comma, any characters, ".", any characters.
bool matchesAddressPattern(const std::string& address)
{
    const std::size_t at = address.find('@');
    for (std::size_t i = at; i != std::string::npos; i = address.find('@', i + 1)) {
        if (i + 1 >= address.size()) continue;
        const char c = address[i + 1];
        const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ',';
        if (allowed && address.find('.', i + 2) != std::string::npos) return true;
    }
    return false;
}

}  // namespace

SendMailForm::SendMailForm() : Form("SendMail")
{
    setCaption("Send mail to the Prof");
    setClientSize(7632, 6240);
    // The reference makes the loop below move the form's own controls.
    struct Placed {
        platform::Control& control;
        double left, top, width, height;
    };
    // Left, top, width and height are in the unit of the client size above, so a changed entry can
    // be checked against it: txtMessage ends at 120 + 7365 = 7485 of 7632, the bottom buttons at
    // 5760 + 375 = 6135 of 6240.
    const Placed places[] = {
        {Label4, 120, 240, 1455, 255},     {YourEmail, 1680, 240, 3495, 285}, {Label5, 120, 600, 1455, 255},
        {YourName, 1680, 600, 3495, 285},  {Label7, 120, 960, 1575, 375},     {YourSchool, 1680, 960, 3495, 285},
        {Label6, 120, 1920, 1455, 255},    {Text6, 1680, 1920, 3495, 285},    {Label1, 120, 2400, 1455, 255},
        {Text3, 1680, 2280, 3495, 285},    {Label2, 120, 2760, 1455, 255},    {txtSubject, 1680, 2640, 3495, 285},
        {txtMessage, 120, 3600, 7365, 1935}, {cmdNote, 5280, 1800, 2175, 1215}, {Command1, 3120, 5760, 1095, 375},
        {Command3, 4440, 5760, 855, 375},  {Label3, 120, 5760, 2895, 255},
    };
    for (const Placed& p : places) p.control.move(p.left, p.top, p.width, p.height);
    Label4.setCaption("Your Email Address");
    Label5.setCaption("Your Name");
    Label7.setCaption("Your School");
    Label6.setCaption("To :");
    Label1.setCaption("Mail To:");
    Label2.setCaption("Subject:");
    // The recipient is the installation's; the window never changes it.
    Text6.setText(platform::setting(platform::kMailRecipientName));
    Text6.setLocked(true);
    Text3.setText(platform::setting(platform::kMailRecipient));
    // Command1_Click takes both the domain to look up and the envelope recipient from this box, so
    // an edit here would redirect the mail.
    Text3.setLocked(true);
    txtSubject.setText("Comments About Vovevez");
    cmdNote.setCaption("If reporting a bug, please indicate which Chapter, Lesson, Level and Type. Try to tell me as "
                       "best as possible, what happened.");
    Command1.setCaption("Send Mail");
    Command1.setGraphical(true);
    Command1.setBackColor(65280);
    Command3.setCaption("Cancel");
    Label3.setCaption("Idle");
    Label3.setBackColor(platform::sysInfoBackground);

    setTabOrder({&Command1, &YourEmail, &YourName, &YourSchool, &txtMessage, &txtSubject, &Text3, &Text6, &cmdNote,
                 &Command3});

    Command1.onClick("Command1_Click", [this] { Command1_Click(); });
    Command3.onClick("Command3_Click", [this] { Command3_Click(); });
}

void SendMailForm::Form_Activate()
{
    if (v == "comments") txtSubject.setText("Comments to the Prof about Vovevez");
}

// SendEmail refuses to start unless the connection is closed, so none is left open here.
void SendMailForm::Form_Unload(int&) { Winsock1.close(); }

void SendMailForm::Command3_Click() { Hide(); }

std::string SendMailForm::GetDomainFromAddr(const std::string& sAddr) const
{
    // For an address that passes isMailAddress the first "@" is the only one. Without an "@" the
    // result is "", which Command1_Click refuses.
    const std::size_t at = sAddr.find('@');
    return at == std::string::npos ? std::string() : sAddr.substr(at + 1);
}

void SendMailForm::setStatus(const std::string& caption)
{
    Label3.setCaption(caption);
    // Shown at once, before the next step of the dialogue.
    if (Label3.widget()) Label3.widget()->repaint();
}

// The checks stop at the first failure, so the user sees one message per click. Empty means no
// characters at all; a single space passes as a name or school.
bool SendMailForm::entriesAccepted()
{
    const std::string address = YourEmail.text();
    // The address goes into the envelope and the header: it must be a plain address.
    if (!matchesAddressPattern(address) || !isMailAddress(address)) {
        MsgBox(address + "\r\n" + "Bad email address.");
        YourEmail.setFocus();
        return false;
    }
    if (YourName.text().empty()) {
        MsgBox("Please enter your Name.");
        return false;
    }
    if (YourSchool.text().empty()) {
        MsgBox("Please enter you School Name or type 'none'.");
        return false;
    }
    // A line break in a header line would start a header or a command of its own.
    const struct {
        // The name opens the message shown on refusal, so it is worded as the start of a sentence.
        const char* name;
        std::string text;
        bool lineBreaksAllowed;
    } fields[] = {
        {"Your Name", YourName.text(), false},    {"Your School", YourSchool.text(), false},
        {"The subject", txtSubject.text(), false}, {"The recipient's name", Text6.text(), false},
        {"The message", txtMessage.text(), true},
    };
    // YourEmail is not in the list because isMailAddress has already limited it to characters that
    // are neither line breaks nor control characters. Only the message may hold line breaks;
    // transmittedBody later brings them to one form.
    for (const auto& field : fields) {
        if (hasControlCharacters(field.text, field.lineBreaksAllowed)) {
            MsgBox(std::string(field.name) + (field.lineBreaksAllowed ? " may not hold control characters."
                                                                       : " may not hold line breaks or control characters."));
            return false;
        }
    }
    return true;
}

void SendMailForm::Command1_Click()
{
    if (!entriesAccepted()) return;
    const std::string sDomain = GetDomainFromAddr(Text3.text());
    // The recipient comes from a setting but still goes into the "rcpt to:" command, so it has to
    // pass the same address check as the sender.
    if (sDomain.empty() || !isMailAddress(Text3.text())) {
        MsgBox("Please Enter a VALID address!", MsgStyle::Critical, "Error");
        return;
    }
    // "Send Mail" waits until this message is done.
    Command1.setEnabled(false);
    // The destructor enables the button again on every way out: the early returns below, the
    // normal end, and an exception from the lookup or the dialogue.
    struct Reenable {
        platform::CommandButton& button;
        ~Reenable() { button.setEnabled(true); }
    } reenable{Command1};

    // A configured mail host wins, and then no DNS query is made.
    std::string sMailServer = platform::setting(platform::kMailSmtpHost);
    if (sMailServer.empty()) {
        // setDomain ignores a text of 4 characters or fewer, such as "a.bc". With no earlier
        // domain set, GetMX then shows its own message and gives "", which ends the click below.
        MX1.setDomain(sDomain);
        sMailServer = MX1.GetMX();
        // A name from the network is used only when it is a host name.
        if (sMailServer.empty() || !isHostName(sMailServer)) {
            MsgBox("Sorry could not locate the mail server for this address.", MsgStyle::Information, "Opps...");
            return;
        }
        // DNSCount is the highest index, so 0 means one server. It is tested first because
        // DNS("0") on an empty list raises a run-time error.
        const std::string sDNS = MX1.DNSCount() >= 0 ? MX1.DNS("0") : std::string();
        if (sDNS.empty()) {
            MsgBox("Could not Retrive Local DNS Server!\r\nPlease check your internet settings as EVERYONE has a DNS!",
                   MsgStyle::Critical, "Opps...");
            return;
        }
    }
    setStatus("Using Server = " + sMailServer);
    // Name, school and address become the first three lines of the body, ahead of the typed
    // message.
    v = YourName.text() + "\r\n" + YourSchool.text() + "\r\n" + YourEmail.text() + "\r\n" + txtMessage.text();
    // The sender's address is passed twice: first as the name for the "From:" header, then for the
    // "mail from:" command. Text6 likewise fills the "To:" header and Text3 the "rcpt to:"
    // command.
    const bool sent = SendEmail(sMailServer, YourEmail.text(), YourEmail.text(), Text6.text(), Text3.text(),
                                txtSubject.text(), v);
    // True means the server accepted the message; a missing reply to the closing "quit" does not
    // turn it into false.
    if (sent) {
        MsgBox("Your mail has been sent.", MsgStyle::Information, "Send Mail");
        setStatus("Done");
    } else {
        // When a reply was wrong or missing, WaitFor has already shown the reason, so this second
        // message only gives the outcome.
        MsgBox("Your mail was not sent.", MsgStyle::Information, "Send Mail");
        setStatus("Not sent");
    }
}

}  // namespace vovevez
