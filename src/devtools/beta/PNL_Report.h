#pragma once

#include "framework/Framework.h"

namespace tg
{

class FontSwitcher;
class Image;
class InputField;
class Toggle;

/// Mails a tester's comment with the account, the device, the match and the screenshot.
class PNL_Report final : public Component
{
public:
    static constexpr const char* RECIPIENTS_KEY = "beta_report_sendto";

    void OnToggleSendCapture(bool p_isOn);
    /// A tester who is signed out is first asked for an address.
    void SendIfRegistered();
    void SendMail();
    void ShowEditPage() { ShowPage(*m_EditPanel); }

    Ref<Toggle> m_SendCapture;
    Ref<Image> m_preview;
    Ref<Node> m_EditPanel;
    Ref<Node> m_SendingPanel;
    Ref<Node> m_ThankyouPanel;
    Ref<Node> m_NotRegisteredPanel;
    Ref<InputField> MsgField;
    Ref<InputField> emailField;
    /// On the edit page: why the report did not, or will not, leave.
    Ref<FontSwitcher> m_failure;

private:
    void OnEnable() override;
    void OnDisable() override;

    void ShowPage(const Node& p_page);
    void ShowFailure(const std::string& p_key);
    void HideThanks() { node().SetActive(false); }
    std::string Body() const;
    static Routine Send(Ref<PNL_Report> p_panel);

    RoutineHandle m_sending;
};

/// Mails this run's log and the previous one.
class SendMeLog final : public Component
{
public:
    void SendLogs();

private:
    void Awake() override { node().KeepAcrossScenes(); }
    static Routine Send();

    RoutineHandle m_sending;
};

/// For a text input that grows: once it is taller than its parent it grows upwards, so its last lines stay in view.
class ReportInputBehavior final : public Component
{
    void Update() override;

    float previousHeight = 0;
};

} // namespace tg
