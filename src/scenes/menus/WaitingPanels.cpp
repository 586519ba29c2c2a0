/*
 * Builds the framed box that covers the match scene while a table is awaited. It stacks three
 * contents in the same place: the quick-match search, the creation of a match and a plain wait.
 * LoadingView is given the first two as fading panels, and PlainWait shows the third whenever both
 * are inactive. The search and the plain wait can be cancelled by a button or by Android's back
 * button, and both ways end in Leave.
 */
#include "scenes/menus/WaitingPanels.h"

#include "match/controller/NetworkGameController.h"
#include "menus/launch/LoadingView.h"
#include "menus/lobby/ConfigViews.h"
#include "scenes/menus/MenuPieces.h"
#include "ui/input/AndroidBackButton.h"
#include "ui/pictures/ImageProxy.h"

namespace tg
{
namespace
{

constexpr Vec2 BOX_SIZE{900, 720};

// Looks the controller up when called, so it need not exist yet when the panels are built.
void Leave() { NetworkGameController::Instance()->DisconnectAndLeave(); }

void Waiting(Node& p_parent, const char* p_key)
{
    // The bottom inset keeps the lowest 90 free, where the plain wait has its cancel button.
    const auto column = Column(p_parent, "Waiting", 36).Inset(0, 90, 0, 0);
    Picture(column, "Emblem").Size(220);
    Label(column, p_key, theme::Heading.Sized(46));
    Spinner(column);
}

Widget<LinearLayoutGroup> Filter(Node& p_row, const char* p_name)
{
    const auto filter = Column(p_row, p_name, 6).Size(230, 210).Padding(16);
    // Floating takes the plate out of the column's layout, so it fills the filter as a ground
    // instead of taking a place among its rows.
    Plate(filter, "Plate", "PanelInset").Floating();
    return filter;
}

// The name serves for the node, the sprite and the text: "Harbors" gives "Title_Harbors" and
// "TXT_SetHarbors". Picture, gap and title need 126 + 6 + 40 = 172 of the 210 - 2 * 16 = 178
// inside the padding.
PictoConfigView& ExtensionFilter(Node& p_row, const std::string& p_name)
{
    const auto filter = Filter(p_row, p_name.c_str());
    auto& view = filter.Add<PictoConfigView>();
    view.m_picto = Picture(filter, ImageProxy::BUNDLE_UI_GAMEROOM, "Title_" + p_name).Height(126);
    view.m_titleText = Label(filter, "TXT_Set" + p_name, theme::Body.Bold()).Height(40);
    return view;
}

Node& QuickMatchResearch(Node& p_parent)
{
    const auto panel = Column(p_parent, "QuickMatchResearch").Inset(0, 100, 0, 0);
    auto& view = panel.Add<QuickMatchResearchView>();
    view.m_title = Label(panel, "", theme::Title.Sized(54)).Named("Title").Height(80);

    const auto research = Column(panel, "Research", 16);
    view.m_researchPanel = research;
    const auto filters = Row(research, "Filters");
    view.m_chieftains = ExtensionFilter(filters, "Chieftains");
    view.m_harbors = ExtensionFilter(filters, "Harbors");
    const auto players = Filter(filters, "Players");
    view.m_nbPlayer = players.Add<TextConfigView>();
    view.m_nbPlayer->m_text = PlainLabel(players, "Count", theme::Digits.Sized(80)).Height(126);
    Label(players, "TXT_SetUpPlayers", theme::Body.Bold()).Height(40);

    const auto widened = Label(research, "TXT_SearchWidened", theme::Body.Tinted(theme::Gold)).Height(44);
    // Hidden by its alpha and not by deactivation, so the line keeps its place and the rows below
    // do not jump when it appears.
    widened.Add<CanvasGroup>().m_alpha = 0;
    view.m_animatorFiltresUpdateText = research.Add<Animator>();
    // Once triggered, the line fades in, stays until 2.5 seconds and is gone at 3.
    view.m_animatorFiltresUpdateText->Layer().OnTrigger(
        "ShowAndHide", AnimationClip().Opacity(widened, {{theme::Smooth, 1}, {2.5f, 1}, {3, 0}}));
    const auto clock = Row(research, "Clock").Height(64);
    Spinner(clock, 56);
    view.m_time = PlainLabel(clock, "Time", theme::Digits.Sized(44).Left()).Width(90);
    Label(research, "TXT_SearchHint", theme::Small);

    const auto found = Column(panel, "Found", 36).Padding(0, 40).Hidden();
    view.m_foundPanel = found;
    Label(found, "TXT_JoiningTable", theme::Heading);
    Spinner(found);

    // Insets of -100 below and 100 above move the strip down by 100 without changing its height of
    // 80, into the space that the panel's own bottom inset leaves free.
    const auto foot = Box(panel, "Cancel").Floating().Dock(Align::Bottom, 80).Inset(0, -100, 0, 100);
    view.m_PanelAvoidResearch = foot;
    // Calls off the search before leaving. The captured reference is to the component on the
    // panel, which remains after this function returns.
    const auto cancel = [&view] {
        view.AvoidResearch();
        Leave();
    };
    SecondaryButton(foot, "TXT_Cancel").OnClick(view, cancel);
    foot.Add<AndroidBackButton>().OnAndroidBackButton.Add(&view, cancel);
    return panel;
}

/// Shown while neither of the view's own panels is.
class PlainWait final : public Component
{
public:
    Ref<LoadingView> m_view;
    Ref<Node> m_content;

private:
    // The component sits on the root, because on the content it would be switched off together
    // with what it hides. Checking in LateUpdate takes in the changes made by the frame's updates.
    void LateUpdate() override
    {
        m_content->SetActive(!m_view->m_quickMatchResearch->node().IsActiveSelf() &&
                             !m_view->m_createMatch->node().IsActiveSelf());
    }
};

} // namespace

Node& MakeLoadingView(Node& p_parent)
{
    const auto root = Box(p_parent, "LoadingView");
    Backdrop(root).Blocking();
    DropShadow(root).Size(BOX_SIZE.x, BOX_SIZE.y);
    // The inset of 44 leaves 812 by 632 for the contents.
    const auto box = Box(Panel(root, "Frame", "PanelFramed").Size(BOX_SIZE.x, BOX_SIZE.y), "Content").Inset(44);
    root.Add<ScreenManager>();
    auto& view = root.Add<LoadingView>();
    view.m_quickMatchResearch = FadePanel(QuickMatchResearch(box));
    const auto creating = Box(box, "CreatingMatch");
    Waiting(creating, "TXT_CreatingTable");
    view.m_createMatch = FadePanel(creating);

    const auto plain = Box(box, "Connecting");
    Waiting(plain, "TXT_SettingTable");
    // No search is running here, so cancelling is just leaving. The panel for the creation of a
    // match has no cancel button.
    SecondaryButton(plain, "TXT_Cancel").At(Align::Bottom).OnClick(view, Leave);
    plain.Add<AndroidBackButton>().OnAndroidBackButton.Add(&view, Leave);
    auto& wait = root.Add<PlainWait>();
    wait.m_view = view;
    wait.m_content = plain;
    return root;
}

} // namespace tg
