/*
 * Sends testers' reports and logs by mail without blocking the frame, and shows how it went. A
 * report goes from the edit page through SendMail to the Send routine, which awaits the mail's
 * future and then picks the thanks page, a failure on the edit page or a toast. The log mail
 * shares the same Await and Toast helpers but has no page of its own. In both classes m_sending
 * holds the running routine and blocks a second send.
 */
#include "devtools/beta/PNL_Report.h"

#include "devtools/beta/PNL_BetaTools.h"
#include "framework/Application.h"
#include "framework/Configuration.h"
#include "match/controller/GameStatusDebug.h"
#include "platform/engine/controls/InputField.h"
#include "platform/engine/controls/Toggle.h"
#include "platform/engine/draw/Image.h"
#include "rules/database/S_DataBase.h"
#include "services/account/S_User.h"
#include "services/cloud/CloudAnalytics.h"
#include "services/reports/DeviceReport.h"
#include "services/reports/Mail.h"
#include "services/settings/S_Settings.h"
#include "ui/locale/FontSwitcher.h"
#include "ui/panels/UIMessages.h"

namespace tg
{
namespace
{

constexpr const char* TAG = "TG-Mail";
constexpr float THANKS_SECONDS = 4;

std::string Subject(const char* p_format)
{
    // With version 1.2 and build 34, "Beta Return v{0}({1})" becomes "Beta Return v1.2(34)".
    return Format(p_format, Application::Version(), CurrentBuildNumber::version);
}

std::string Recipients()
{
    // Until the remote configuration has been fetched, the recipients come from the local
    // configuration entry.
    CloudConfig& remote = S_Settings::Instance()->ServerConfig();
    return remote.HasFetched() ? remote.GetValue(PNL_Report::RECIPIENTS_KEY).StringValue
                               : Configuration::Text("reportRecipients");
}

std::string MessageKey(Mail::Outcome p_outcome) { return "MSG_Mail" + ToString(p_outcome); }

void Toast(const char* p_titleKey, Mail::Outcome p_outcome)
{
    using enum UIMessages::MessageType;
    UIMessages::Instance()->ShowMessage(S_DataBase::Instance()->UIString(p_titleKey),
                                        S_DataBase::Instance()->UIString(MessageKey(p_outcome)),
                                        p_outcome == Mail::Outcome::Sent ? Success : Error);
}

Routine Await(std::future<Mail::Result> p_mail, Mail::Outcome* p_outcome)
{
    // A wait of zero seconds only asks whether the mail is done, so the routine yields a frame at
    // a time and the game keeps running. The caller awaits this routine, which keeps the outcome
    // it points to alive until it is written.
    while (p_mail.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        co_await NextFrame{};
    const Mail::Result result = p_mail.get();
    if (result.outcome != Mail::Outcome::Sent)
        Trace::TLogWarning(TAG, "The mail was not sent: {0}", result.reason);
    *p_outcome = result.outcome;
}

} // namespace

void PNL_Report::OnEnable()
{
    // The routine outlives a hidden panel. Reopening during a send shows the sending page and
    // leaves the typed comment alone.
    if (m_sending)
        return ShowPage(*m_SendingPanel);
    ShowEditPage();
    m_SendCapture->SetIsOn(true);
    MsgField->SetText("");
    m_failure->node().SetActive(false);
    // This must follow the hiding of the failure label, because ShowFailure turns it on again.
    if (!Mail::HasAccount())
        ShowFailure(MessageKey(Mail::Outcome::NoAccount));
}

// Without this, a panel closed by hand and reopened within the four seconds would be hidden again
// by the old timer.
void PNL_Report::OnDisable() { CancelInvoke(&PNL_Report::HideThanks); }

void PNL_Report::OnToggleSendCapture(bool p_isOn) { m_preview->m_color = Color::White().WithAlpha(p_isOn ? 1 : 0.2f); }

void PNL_Report::SendIfRegistered()
{
    if (S_User::Instance()->IsConnected())
        SendMail();
    else
        ShowPage(*m_NotRegisteredPanel);
}

void PNL_Report::SendMail()
{
    if (m_sending)
        return;
    ShowPage(*m_SendingPanel);
    // On the account's node, so that it goes on when the panel is hidden.
    m_sending = S_User::Instance()->StartRoutine(Send(this));
}

void PNL_Report::ShowPage(const Node& p_page)
{
    // Pages are compared by address, so the one passed in is switched on and the other three are
    // switched off.
    for (const Ref<Node>& page : {m_EditPanel, m_SendingPanel, m_ThankyouPanel, m_NotRegisteredPanel})
        page->SetActive(page.Get() == &p_page);
}

void PNL_Report::ShowFailure(const std::string& p_key)
{
    ShowEditPage();
    m_failure->UpdateText(p_key);
    m_failure->node().SetActive(true);
}

std::string PNL_Report::Body() const
{
    const S_User& user = *S_User::Instance();
    return Format("\nUser comment :\n\n{0}\n\n\n"
                  "User Informations :\n\t-User\t: {1}\n\t-UID\t: {2}\n\t-Mail\t: {3}\n\n"
                  "{4}\nGame stats :\n{5}\n\nScreenshot : \n\n",
                  MsgField->text(), user.IsConnected() ? user.Username() : "Not registered user", user.UserUID(),
                  user.IsConnected() ? user.UserMail() : emailField->text(), DeviceReport(),
                  GameStatusDebug::GetStringGameStatus());
}

Routine PNL_Report::Send(Ref<PNL_Report> p_panel)
{
    // The panel may disappear during this wait, hence the test before its first use.
    co_await EndOfFrame{};
    if (!p_panel)
        co_return;
    std::vector<std::filesystem::path> attachments;
    if (p_panel->m_SendCapture->isOn())
        attachments.push_back(PNL_BetaTools::ScreenshotFile());
    // What the mail needs from the panel is read here, before the long wait, so the panel may be
    // destroyed while the mail is on its way.
    auto mail = Mail::Send(Recipients(), Subject("Beta Return v{0}({1})"), p_panel->Body(), attachments);
    Mail::Outcome outcome{};
    co_await Await(std::move(mail), &outcome);
    CloudAnalytics::LogNewBetaReport();

    // A hidden or destroyed panel cannot show a page, so the result then appears as a toast.
    if (!p_panel || !p_panel->IsActiveAndEnabled())
        Toast("TXT_ReportProblem", outcome);
    else if (outcome != Mail::Outcome::Sent)
        p_panel->ShowFailure(MessageKey(outcome));
    else
    {
        p_panel->ShowPage(*p_panel->m_ThankyouPanel);
        p_panel->Invoke(&PNL_Report::HideThanks, THANKS_SECONDS);
    }
}

void SendMeLog::SendLogs()
{
    if (!m_sending)
        m_sending = StartRoutine(Send());
}

Routine SendMeLog::Send()
{
    // The current log goes into the body as text and the previous one as an attachment, which is
    // why the body ends with a bare heading for it.
    const std::vector attachments{Trace::lastLogPath()};
    auto mail =
        Mail::Send(Configuration::Text("logRecipient"), Subject("Tollgard Logs v{0}({1})"),
                   Format("Current Log -> \n\n {0} \n\n Last Log -> \n\n", Trace::GetCurrentLogContent()), attachments);
    Mail::Outcome outcome{};
    co_await Await(std::move(mail), &outcome);
    Toast("TXT_BetaLogs", outcome);
}

void ReportInputBehavior::Update()
{
    const float height = node().Size().y;
    // The pivot is set only when the height has changed. In a parent 200 high, an input of 180
    // gets pivot y 1 and one of 240 gets 0.
    if (std::exchange(previousHeight, height) != height)
        node().SetPivot({1, height > node().Parent()->Size().y ? 0.f : 1.f});
}

} // namespace tg
