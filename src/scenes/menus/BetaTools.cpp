/*
 * Builds the testers' panel: a first page of choices, a problem report with its own steps, a
 * welcome page and advanced settings. All of them lie under one hidden root on the loading layer,
 * and are opened and closed by switching their nodes on and off. A small component watches the
 * other pages and hides the first one while any of them is open, so closing a page brings the
 * first back without further code. The panel hangs from the persistent root and is reused on later
 * openings.
 */
#include "scenes/menus/BetaTools.h"

#include "devtools/beta/PNL_BetaTools.h"
#include "devtools/beta/PNL_Report.h"
#include "match/controller/NetworkGameController.h"
#include "scenes/menus/MenuPieces.h"
#include "ui/input/AndroidBackButton.h"
#include "ui/pictures/ImageProxy.h"

namespace tg
{
namespace
{

constexpr float BUTTON_WIDTH = 480;
constexpr int COMMENT_LIMIT = 4000;
constexpr Color WARNING = Color::Rgb(0xf5a08f);

/// A dialog over the panel's one dimmer.
DialogParts Page(Node& p_parent, std::string p_name, const std::string& p_titleKey, float p_width)
{
    const DialogParts page = Dialog(p_parent, std::move(p_name), p_titleKey, {p_width, 0});
    // Dialog brings a layer and a dimmer of its own. The page takes its parent's layer, and its
    // dimmer is switched off so that the screen is not darkened twice. The dimmer is found by
    // name, so this relies on Dialog calling that child "Dimmer".
    page.root.Layer(SortingLayer::Inherit).node().Find("Dimmer")->SetActive(false);
    page.frame.Add<Animator>().Layer().State(
        "PopIn", AnimationClip().Scale(page.frame, {{0, 0.92f}, {theme::Smooth, 1, Ease::OutBack}}));
    return page;
}

// Gives the close button and the Android back key the same handler, so the two cannot drift apart.
// The handler can be a member function of the owner or a callable such as the one from Showing.
template <class Owner, class Handler> void Closable(const DialogParts& p_page, Owner& p_owner, Handler p_close)
{
    CloseButton(p_page.frame).OnClick(p_owner, p_close);
    auto& backKey = p_page.root.Add<AndroidBackButton>();
    backKey.m_modal = true;
    backKey.OnAndroidBackButton.Add(&p_owner, p_close);
}

// Makes a click handler that shows the page, or hides it when given false. It keeps a reference,
// so the page must live as long as the button that uses it.
auto Showing(Node& p_page, bool p_shown = true)
{
    return [&p_page, p_shown] { p_page.SetActive(p_shown); };
}

/// Keeps the first page out of the way while another is open.
class FirstPage final : public Component
{
public:
    Ref<PNL_BetaTools> m_tools;
    Ref<Node> m_page;
    /// Changing the pictures would leave the match.
    Ref<Node> m_outsideMatches;

private:
    // Tested at each opening, since the panel outlives scenes and a match may have started or
    // ended in between. m_outsideMatches must be set before the root is first enabled.
    void OnEnable() override { m_outsideMatches->SetActive(!NetworkGameController::Instance()); }
    // Runs after the frame's updates, so a page opened or closed during them is taken into account
    // in the same frame. The component sits on the tools' root, because on the page it hides it
    // would stop running and never show it again.
    void LateUpdate() override
    {
        m_page->SetActive(!m_tools->m_welcomPanel->IsActiveSelf() && !m_tools->m_advancedToolsPanel->IsActiveSelf() &&
                          !m_tools->m_reportPanel->IsActiveSelf());
    }
};

// The first step of a report: the comment, an optional screen capture and the send button. Closing
// or cancelling here hides the whole report, unlike on the address page, which leads back to this
// one.
Node& EditPage(PNL_Report& p_report)
{
    const auto page = Page(p_report.node(), "ReportEdit", "TXT_ReportProblem", 1280);
    Closable(page, p_report, Showing(p_report.node(), false));
    Label(page.body, "MSG_ReportPrompt");

    const auto halves = Row(page.body, "Halves", 28).Height(360);
    const auto comment = TextField(halves, "Comment", "TXT_ReportPlaceholder").Height(360).Flex();
    comment->m_multiline = true;
    comment->m_characterLimit = COMMENT_LIMIT;
    // A multi-line field reads from the top, so every text inside it is aligned there, whichever
    // of them is showing.
    for (Text* text : comment.node().GetAllInChildren<Text>())
        text->Set(&TextStyle::align, Align::TopLeft);
    comment.node().Find("Viewport")->Inset(0, 8, 0, 8);
    p_report.MsgField = comment;

    const auto capture = Column(halves, "Capture", 12).Width(480);
    p_report.m_preview = EmptyPicture(Plate(capture, "Well", "PanelInset").Flex(), "Preview").Inset(10);
    const auto choice = Row(capture, "Choice", 16).Height(60);
    p_report.m_SendCapture = CheckBox(choice, "SendCapture").OnChange(p_report, &PNL_Report::OnToggleSendCapture);
    Label(choice, "TXT_ReportSendCapture", theme::Body.Sized(27).Left()).Flex();

    Label(page.body, "MSG_ReportContents", theme::Small);
    // Empty at first. It has a fixed place between the contents note and the buttons for the
    // report to write an error into.
    p_report.m_failure = Label(page.body, "", theme::Body.Sized(27).Bold().Tinted(WARNING)).Named("Failure");
    SecondaryButton(page.buttons, "TXT_Cancel").OnClick(p_report, Showing(p_report.node(), false));
    // This goes through SendIfRegistered, while the address page calls SendMail directly once an
    // address has been typed.
    page.Main(PrimaryButton(page.buttons, "TXT_ReportSend", "Send")).OnClick(p_report, &PNL_Report::SendIfRegistered);
    return page.root;
}

Node& NotRegisteredPage(PNL_Report& p_report)
{
    const auto page = Page(p_report.node(), "ReportAddress", "TXT_ReportProblem", 900);
    Closable(page, p_report, &PNL_Report::ShowEditPage);
    Label(page.body, "MSG_ReportNotRegistered");
    p_report.emailField = TextField(page.body, "Email", "TXT_EmailExample", InputField::ContentType::EmailAddress);
    // Submitting from the keyboard does the same as the send button.
    p_report.emailField->OnSubmit.Add(&p_report, &PNL_Report::SendMail);
    SecondaryButton(page.buttons, "TXT_Cancel").OnClick(p_report, &PNL_Report::ShowEditPage);
    page.Main(PrimaryButton(page.buttons, "TXT_ReportSend", "Send")).OnClick(p_report, &PNL_Report::SendMail);
    return page.root;
}

// Builds the four steps of a report as sibling pages and hands each to PNL_Report, which switches
// between them. Its node starts hidden, and showing that node opens the report.
PNL_Report& ReportPanel(Node& p_parent)
{
    auto& report = Box(p_parent, "Report").Hidden().Add<PNL_Report>();
    report.m_EditPanel = EditPage(report);
    report.m_NotRegisteredPanel = NotRegisteredPage(report);

    const auto sending = Page(report.node(), "ReportSending", "TXT_ReportProblem", 900);
    // This only hides the report. The handler does nothing to a send that is already under way.
    Closable(sending, report, Showing(report.node(), false));
    Spinner(sending.body, 96);
    Label(sending.body, "MSG_ReportSending");
    // There is nothing to confirm while sending, so the empty button row is hidden.
    sending.buttons.Hidden();
    report.m_SendingPanel = sending.root;

    const auto thanks = Page(report.node(), "ReportThanks", "TXT_ReportProblem", 900);
    Closable(thanks, report, Showing(report.node(), false));
    Icon(thanks.body, "Mail", 96, theme::Gold);
    Label(thanks.body, "MSG_ReportThanks");
    thanks.Main(PrimaryButton(thanks.buttons, "TXT_OK")).OnClick(report, Showing(report.node(), false));
    report.m_ThankyouPanel = thanks.root;
    return report;
}

Node& WelcomePanel(PNL_BetaTools& p_tools)
{
    const auto page = Page(p_tools.node(), "BetaWelcome", "TXT_BetaAbout", 900);
    // Hides this page alone and leaves the tools open, so FirstPage shows the menu again on its
    // next update.
    Closable(page, p_tools, Showing(page.root, false));
    Picture(page.body, "Emblem").Height(150);
    Label(page.body, "MSG_BetaWelcome");
    page.Main(PrimaryButton(page.buttons, "TXT_OK")).OnClick(p_tools, Showing(page.root, false));
    return page.root.Hidden();
}

Node& AdvancedPanel(PNL_BetaTools& p_tools, FirstPage& p_first, SendMeLog& p_logs)
{
    const auto page = Page(p_tools.node(), "BetaAdvanced", "TXT_BetaAdvanced", 1000);
    Closable(page, p_tools, Showing(page.root, false));

    const auto pictures = OptionRow(page.body, "Eye", "TXT_BetaPictures", "TXT_BetaPicturesHint");
    p_first.m_outsideMatches = pictures;
    // The switch starts in the position that matches the current picture quality, so on means HD
    // from the first time it is seen.
    Switch(pictures, "PicturesSwitch", ImageProxy::Instance()->Quality() == ImageProxy::ResourcesQuality::hd)
        ->OnStateChange.Add(&p_tools, [&p_tools](bool p_on) { p_on ? p_tools.ForceHDMode() : p_tools.ForceSDMode(); });
    Switch(OptionRow(page.body, "Bolt", "TXT_BetaEnergy", "TXT_BetaEnergyHint"), "EnergySwitch")
        ->OnStateChange.Add(&p_tools,
                            [&p_tools](bool p_on) { p_on ? p_tools.LowEnergyMode() : p_tools.HighQualityMode(); });
    SecondaryButton(OptionRow(page.body, "Scroll", "TXT_BetaLogs", "TXT_BetaLogsHint"), "TXT_ReportSend", "Send")
        .Size(260, 68)
        .OnClick(p_logs, &SendMeLog::SendLogs);
    page.Main(PrimaryButton(page.buttons, "TXT_MenuDone")).OnClick(p_tools, Showing(page.root, false));
    return page.root.Hidden();
}

// Puts the whole panel together under a hidden root. The other pages are built before the menu,
// because its buttons are bound to their nodes.
PNL_BetaTools& MakeBetaTools(Node& p_parent)
{
    // Hidden before any component is added, so FirstPage is not enabled while its references are
    // still empty.
    const auto root = Box(p_parent, "BetaTools").Hidden().Layer(SortingLayer::Loading);
    Dimmer(root);
    auto& tools = root.Add<PNL_BetaTools>();
    auto& first = root.Add<FirstPage>();
    first.m_tools = tools;

    const PNL_Report& report = ReportPanel(root);
    tools.m_reportPanel = report.node();
    tools.m_rawOutput = report.m_preview;
    tools.m_welcomPanel = WelcomePanel(tools);
    // The log mailer hangs beside the tools and not under them, so closing the panel does not
    // disable it.
    tools.m_advancedToolsPanel = AdvancedPanel(tools, first, p_parent.AddChild("LogMailer").Add<SendMeLog>());

    const auto page = Page(root, "BetaMenu", "TXT_BetaTools", 760);
    first.m_page = page.root;
    // On the menu, closing means closing all the tools, so it uses the toggle and not Showing.
    Closable(page, tools, &PNL_BetaTools::ToggleBetaTools);
    Label(page.body, "MSG_BetaIntro");
    PrimaryButton(page.body, "TXT_ReportProblem", "Bug").Width(BUTTON_WIDTH).OnClick(tools, Showing(report.node()));
    SecondaryButton(page.body, "TXT_BetaAdvanced", "Gear")
        .Width(BUTTON_WIDTH)
        .OnClick(tools, Showing(*tools.m_advancedToolsPanel));
    LinkButton(page.body, "TXT_BetaAbout").OnClick(tools, Showing(*tools.m_welcomPanel));
    page.buttons.Hidden();
    return tools;
}

} // namespace

void OpenBetaTools()
{
    Node& kept = Scenes().PersistentRoot();
    // Closed tools are inactive, so the search has to include inactive nodes. Otherwise each
    // opening after a close would build another panel. A new panel starts hidden, so the same
    // toggle opens it too.
    auto* tools = kept.GetInChildren<PNL_BetaTools>(Inactive::Include);
    (tools ? *tools : MakeBetaTools(kept)).ToggleBetaTools();
}

} // namespace tg
