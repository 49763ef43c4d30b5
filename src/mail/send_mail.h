// The mail window SendMail: the student writes comments or a problem report to the author. "Send
// Mail" checks the entries, finds the mail exchanger of the author's domain (or takes the
// installation's mail host) and delivers the message to it in an SMTP dialogue, with its progress
// in the status line. The recipient is the installation's: its two boxes cannot be edited.
#pragma once

#include <string>

#include "mail/mx_lookup.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/network.h"

namespace vovevez {

class SendMailForm : public platform::Form {
public:
    SendMailForm();

    platform::Label Label4{*this, "Label4"};
    platform::TextBox YourEmail{*this, "YourEmail"};
    platform::Label Label5{*this, "Label5"};
    platform::TextBox YourName{*this, "YourName"};
    platform::Label Label7{*this, "Label7"};
    platform::TextBox YourSchool{*this, "YourSchool"};
    platform::Label Label6{*this, "Label6"};
    platform::TextBox Text6{*this, "Text6"};
    platform::Label Label1{*this, "Label1"};
    platform::TextBox Text3{*this, "Text3"};
    platform::Label Label2{*this, "Label2"};
    platform::TextBox txtSubject{*this, "txtSubject"};
    platform::MultiLineTextBox txtMessage{*this, "txtMessage"};
    platform::CommandButton cmdNote{*this, "cmdNote"};
    platform::CommandButton Command1{*this, "Command1"};
    platform::CommandButton Command3{*this, "Command3"};
    platform::Label Label3{*this, "Label3"};
    MXControl MX1;
    platform::TcpLineConnection Winsock1;

    // The text after the first "@" of an address; "" when it has none.
    std::string GetDomainFromAddr(const std::string& sAddr) const;
    // Delivers one message in an SMTP dialogue; true when every reply was the one expected. At the
    // first unexpected or missing reply it says so, ends the dialogue and gives false.
    bool SendEmail(const std::string& MailServerName, const std::string& FromName, const std::string& FromEmailAddress,
                   const std::string& ToName, const std::string& ToEmailAddress, const std::string& EmailSubject,
                   const std::string& EmailBodyOfMessage);
    // Waits for a whole reply (all its lines) and compares its code; true when it is
    // `ResponseCode`. A reply that does not come within the time-out, or another code, is shown.
    bool WaitFor(const std::string& ResponseCode);

    void Command1_Click();
    void Command3_Click();

    // The latest reply, all its lines; "" once a wait has taken it.
    std::string response;
    // The date of the last message sent, as in its "Date:" header.
    std::string DateNow;

protected:
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;

private:
    // Refuses an entry that is empty (when it must not be) or that holds control characters.
    bool entriesAccepted();
    void setStatus(const std::string& caption);
    // Ends a dialogue that went wrong: "quit" while the connection is open, then close it.
    void abandonDialogue();
};

inline platform::FormHandle<SendMailForm> SendMail;

}  // namespace vovevez
