// The SMTP dialogue of the mail window: the commands in their fixed order, each followed by the
// wait for the reply code it expects. The first reply that is missing or carries another code
// ends the dialogue ("quit", then the connection is closed), so a refused message is never
// reported as sent.
#include <QElapsedTimer>

#include "mail/mail_text.h"
#include "mail/online.h"
#include "mail/send_mail.h"
#include "platform/dialogs.h"
#include "platform/os_services.h"
#include "platform/settings.h"

namespace vovevez {

namespace {

const std::string kLineBreak = "\r\n";

// The name this computer gives after "HELO": the installation's, else the host's own name when
// it is a host name.
std::string heloName()
{
    const std::string configured = platform::setting(platform::kMailHelo);
    if (isHostName(configured)) return configured;
    const std::string host = platform::machineHostName();
    return isHostName(host) ? host : "localhost";
}

}  // namespace

bool SendMailForm::WaitFor(const std::string& ResponseCode)
{
    QElapsedTimer started;
    started.start();
    const int timeout = timeoutSettingMilliseconds(platform::kMailSmtpTimeout);
    // A reply of several lines has a "-" after the code on every line but its last.
    std::string reply;
    for (;;) {
        const int left = std::max(0, timeout - static_cast<int>(started.elapsed()));
        const std::optional<std::string> line = Winsock1.readLine(left);
        if (!line) {
            platform::MsgBox("SMTP service error, timed out while waiting for response", platform::MsgStyle::Information, "");
            return false;
        }
        reply += (reply.empty() ? "" : kLineBreak) + *line;
        if (line->size() < 4 || (*line)[3] != '-') break;
    }
    response = reply;
    if (response.compare(0, 3, ResponseCode) != 0 || response.size() < 3) {
        platform::MsgBox("SMTP service error, impromper response code. Code should have been: " + ResponseCode +
                             " Code recieved: " + response,
                         platform::MsgStyle::Information, "");
        return false;
    }
    response.clear();
    return true;
}

void SendMailForm::abandonDialogue()
{
    if (Winsock1.state() == platform::TcpLineConnection::State::Connected) Winsock1.send("quit" + kLineBreak);
    Winsock1.close();
}

bool SendMailForm::SendEmail(const std::string& MailServerName, const std::string& FromName,
                             const std::string& FromEmailAddress, const std::string& ToName,
                             const std::string& ToEmailAddress, const std::string& EmailSubject,
                             const std::string& EmailBodyOfMessage)
{
    if (Winsock1.state() != platform::TcpLineConnection::State::Closed) {
        platform::MsgBox(platform::Str(static_cast<std::int32_t>(Winsock1.state())));
        return false;
    }
    DateNow = mailDate(platform::Now());
    const std::string first = "mail from: " + FromEmailAddress + kLineBreak;
    const std::string Second = "rcpt to: " + ToEmailAddress + kLineBreak;
    const std::string Third = "Date: " + DateNow + kLineBreak;
    const std::string Fourth = "From: " + encodedHeaderText(FromName) + kLineBreak;
    const std::string Fifth = "To: " + encodedHeaderText(ToName) + kLineBreak;
    const std::string Sixth = "Subject: " + encodedHeaderText(EmailSubject) + kLineBreak;
    const std::string Seventh = transmittedBody(EmailBodyOfMessage) + kLineBreak;
    const std::string Eighth = Fourth + Third + "X-Mailer: ZAD Reporter v 2.x" + kLineBreak + Fifth + Sixth;

    response.clear();
    Winsock1.connectTo(MailServerName, static_cast<std::uint16_t>(platform::Val(platform::setting(platform::kMailSmtpPort))));
    const auto step = [this](const std::string& command, const std::string& code) {
        Winsock1.send(command);
        return WaitFor(code);
    };
    if (!WaitFor("220")) {
        abandonDialogue();
        return false;
    }
    setStatus("Connecting....");
    if (!step("HELO " + heloName() + kLineBreak, "250")) {
        abandonDialogue();
        return false;
    }
    setStatus("Connected");
    Winsock1.send(first);
    setStatus("Sending Message");
    if (!WaitFor("250") || !step(Second, "250") || !step("data" + kLineBreak, "354") ||
        !step(Eighth + kLineBreak + Seventh + kLineBreak + "." + kLineBreak, "250")) {
        abandonDialogue();
        return false;
    }
    // The server has taken the message; how the goodbye goes does not change that.
    Winsock1.send("quit" + kLineBreak);
    setStatus("Disconnecting");
    WaitFor("221");
    Winsock1.close();
    return true;
}

}  // namespace vovevez
