/*
 * Assembles the match screen. MakeGameView lays out the table and names the layer above it for the
 * transitions; MakePlayerView builds the lower part from the boards, the action zone and the
 * information zone. Little is created outright: the views receive pairs of a holder node and a
 * template, and fill the one with the other. Two small components then work on the result in
 * LateUpdate, one making way for a dragged card and one sizing the cards of a hand.
 */
#include "scenes/screen/PlayerTemplates.h"

#include "scenes/kit/Kit.h"
#include "scenes/screen/ScoreTemplates.h"
#include "scenes/screen/TransitionTemplates.h"
#include "scenes/table/BoardTemplates.h"
#include "scenes/table/CardTemplates.h"
#include "scenes/table/TablePieces.h"
#include "ui/input/DragItem.h"
#include "ui/panels/ScreenManager.h"
#include "ui/pictures/ImageProxy.h"
#include "views/screen/GameView.h"
#include "views/screen/PlayerView.h"
#include "views/screen/controls/InGameMenuView.h"
#include "views/screen/controls/QuickAccessBar.h"
#include "views/screen/panels/PlayerMessageView.h"
#include "views/table/ScreenType.h"
#include "views/table/cards/CardView.h"
#include "views/table/cards/ChieftainsHandView.h"
#include "views/table/cards/PlayerHandView.h"

namespace tg
{

namespace
{

/// The share of the action zone's width at each end: the side boxes, and over them the discard zones.
constexpr float SIDE = 0.1f;
/// The share of the information zone that lies below the neighbours' boards.
constexpr float MESSAGE_HEIGHT = 0.2f;

/// Fades its subtree and lets the pointer through while a card is dragged, so that the zone beneath can take it.
class GivesWayToDrags final : public Component
{
    // The pointer is let through at once, while the opacity follows over theme::Quick: a frame
    // that lasts a tenth of that time changes it by 0.1. The step is added on every frame, so the
    // clamp is what stops it at 0 and 1.
    void LateUpdate() override
    {
        auto& group = node().GetOrAdd<CanvasGroup>();
        group.m_blocksRaycasts = !DragItem::draggedObject();
        const float step = Time::DeltaTime() / theme::Quick;
        group.m_alpha = std::clamp(group.m_alpha + (group.m_blocksRaycasts ? step : -step), 0.f, 1.f);
    }
};

/// Makes the cards of the hand on its node smaller rather than have it scroll, up to the size of a dealt hand.
class FitsDealtHand final : public Component
{
    static constexpr float LARGEST_HAND = 8;

    void LateUpdate() override
    {
        const PlayerHandView& hand = *node().Get<PlayerHandView>();
        const auto& row = *hand.m_cardsTransform->Get<LinearLayoutGroup>();
        // The lower bound of 1 keeps an empty hand from dividing by zero below. Beyond eight cards
        // the count stays at 8, so the cards shrink no further and a larger hand has to scroll.
        const float count = std::clamp(float(hand.GetCardsViews().size()), 1.f, LARGEST_HAND);
        const float margins = row.padding().left + row.padding().right;
        // An equal share of the inner width, less one gap. In a 1000 wide node with margins of 20
        // and a spacing of 10, seven cards get 980 / 7 - 10 = 130 each.
        const float cardWidth = std::floor((node().Size().x - margins) / count - row.spacing());
        // The delta is the height wanted less the node's own height. A hand that needs 180 in a
        // 200 high node gives -20; one that could use 230 gives 0, so the port never grows past
        // the node.
        hand.m_viewPortTransform->SetSizeDelta({0, std::min(0.f, cardWidth / CARD_RATIO + margins - node().Size().y)});
    }
};

Node& MessageLine(Node& p_parent)
{
    const auto root = Box(p_parent, "MessageLine");
    auto& view = root.Add<PlayerMessageView>();
    Fill(root, "Band", theme::TealDark.WithAlpha(0.88f));
    const auto timer = Box(root, "Timer");
    view.m_slider = timer.Add<Slider>();
    view.m_slider->SetInteractable(false);
    view.m_slider->m_fill = Fill(timer, "TimeLeft", theme::Danger);
    for (const Vec2 side : {Align::Top, Align::Bottom})
        Fill(root, "Rule", theme::Brass.WithAlpha(0.6f)).Dock(side, 2);
    view.m_fontSwitcher = Label(root, "", theme::Body.Sized(25).Bold().OneLine()).Named("Message").Inset(20, 0);
    view.m_animator = root.Add<Animator>();
    // The flag fades the timer alone; the band and the message stay visible when no time is
    // running.
    view.m_animator->Layer().Flag("Active", AnimationClip().Opacity(timer, {{theme::Smooth, 1}}),
                                  AnimationClip().Opacity(timer, {{theme::Quick, 0}}));
    return root;
}

/// A pictogram over its caption.
Widget<Button> SideButton(Node& p_parent, std::string p_name, SpritePtr p_picto, const std::string& p_key)
{
    const auto root = Box(p_parent, std::move(p_name));
    Plate(root, "Plate", "ButtonSecondary");
    // The caption below is 28 high and raised by 14, so it ends at 42 from the bottom, just where
    // the picture starts.
    EmptyPicture(root, "Picto").Inset(12, 42, 12, 12)->m_sprite = std::move(p_picto);
    Label(root, p_key, theme::Body.Sized(22).Bold().OneLine()).Dock(Align::Bottom, 28).Inset(6, 14, 6, -14);
    return widget::MakePressable(root);
}

// The returned template copies the pointers, not the text, so the arguments must outlive it, as
// string literals do. Art is called when the template runs, not when it is made.
Template HeldButton(const char* p_name, const char* p_bundle, const char* p_picto, const char* p_key)
{
    return [=](Node& p_parent) -> Node& {
        return SideButton(p_parent, p_name, Art(p_bundle, p_picto), p_key).Add<QuickButtonView>().node();
    };
}

Node& QuickBar(Node& p_parent)
{
    const auto root = Box(p_parent, "QuickAccessBar");
    auto& bar = root.Add<QuickAccessBar>();
    bar.m_chieftainsButtonTransform = Box(root, "Upper").Top(0.48f);
    bar.m_chieftainsButtonTemplate =
        HeldButton("ChieftainsButton", ImageProxy::BUNDLE_UI_CHIEFTAINS, "Crest", "TXT_HoldChieftains");
    bar.m_scoreButtonTransform = Box(root, "Lower").Bottom(0.48f);
    bar.m_scoreButtonTemplate = HeldButton("ScoresButton", ImageProxy::BUNDLE_UI_INGAME, "Trophy", "TXT_HoldScores");
    return root;
}

Node& MenuButton(Node& p_parent)
{
    const auto button = SideButton(p_parent, "MenuButton", Art("IconMenu"), "TXT_MatchMenu");
    return button.OnClick(button.Add<ButtonInGameMenuView>(), &ButtonInGameMenuView::ShowMenu);
}

// FitsDealtHand reads the PlayerHandView of its own node without a check, so it has to be added to
// the very node that carries the hand.
Node& FittedHand(Node& p_parent) { return MakePlayerHandView(p_parent).Add<FitsDealtHand>().node(); }

Node& HandPanel(Node& p_parent) { return FadePanel(FittedHand(p_parent)).node(); }

/// The Chieftains lie on the town, which darkens beneath them.
Node& ChieftainsTray(Node& p_parent)
{
    Node& tray = MakeChieftainsHandView(p_parent);
    tray.Get<ChieftainsHandView>()->m_chieftainsHandTemplate = [](Node& p_holder) -> Node& {
        return FittedHand(p_holder).SetName("Picked");
    };
    // Negative insets push the shade 14 past the tray at the sides and below, and 70 above it,
    // which is the height of the title docked there.
    const auto shade = TablePieces::Slab(tray, "Shade", theme::TealDark.WithAlpha(0.94f)).Inset(-14, -14, -14, -70);
    TablePieces::ShowWhile(shade, [&tray] { return tray.GetInChildren<CardView>() != nullptr; });
    const auto title =
        Label(shade, "TXT_YourChieftains", theme::Heading.Sized(34).Tinted(theme::Gold)).Dock(Align::Top, 70);
    // The title follows the shade's enabled state instead of looking for cards again, so the two
    // come and go together.
    TablePieces::ShowWhile(title, [shade] { return shade->IsEnabled(); });
    return tray;
}

Node& HeldScoreSheet(Node& p_parent)
{
    Node& sheet = MakeScoresView(p_parent).Inset(40, 130, 40, 130).SetActive(false);
    // The dimmer undoes the sheet's own margins of 40 and 130 and so covers the whole parent. It
    // is made after the columns and must become the first sibling to lie behind them.
    Fill(sheet, "Dimmer", theme::TealDark.WithAlpha(0.96f)).Inset(-40, -130).node().SetAsFirstSibling();
    Label(sheet, "TXT_ScoresSoFar", theme::Title).Dock(Align::Top, 100).Inset(0, 110, 0, -110);
    return sheet;
}

void AddBoards(Node& p_root, PlayerView& p_view)
{
    p_view.m_playerBoardTransform = Box(p_root, "Board");
    p_view.m_playerBoardTemplate = MakePlayerBoardView;
    p_view.m_leftNeighborBoardTransform = Box(p_root, "LeftNeighbour");
    p_view.m_rightNeighborBoardTransform = Box(p_root, "RightNeighbour");
    p_view.m_neighborBoardTemplate = MakeNeighbourBoardView;

    // Created inside the board, which must therefore be assigned first. The margins of 16 and 72
    // leave room for the tray's shade, which reaches 14 and 70 beyond it.
    const auto chieftains = Box(*p_view.m_playerBoardTransform, "Chieftains").Inset(16, 16, 16, 72);
    chieftains.Add<GivesWayToDrags>();
    p_view.m_chieftainsHandTransform = chieftains;
    p_view.m_chieftainsHandTemplate = ChieftainsTray;
}

void AddInformationZone(Node& p_root, PlayerView& p_view)
{
    const auto zone = Box(p_root, "InformationZone");
    p_view.m_playerInfosZone = zone;
    p_view.m_messageZoneTransform = Box(zone, "MessageZone").Bottom(MESSAGE_HEIGHT);
    p_view.m_messageZoneTemplate = MessageLine;
    p_view.m_monumentBarTransform = Box(zone, "OwnMonument").Top(0.5f).Inset(0, 0, 0, 4);
    p_view.m_monumentBarTemplate = MakeMonumentBarView;

    // The zone is split by height: messages up to 0.2, these bars from there to 0.5, the Monument
    // above. Across, the bars end at 0.295, run from 0.3 to 0.715 and start again at 0.72, which
    // leaves gaps of 0.005.
    const auto bars = Box(zone, "Bars").Anchors({0, MESSAGE_HEIGHT}, {1, 0.5f}).Inset(0, 3);
    p_view.m_playerBarsZone = bars;
    p_view.m_infoBarTransform = Box(bars, "Counters").Left(0.295f);
    p_view.m_infoBarTemplate = MakeInfoBarView;
    p_view.m_militaryBarTransform = Box(bars, "Military").Anchors({0.3f, 0}, {0.715f, 1});
    p_view.m_militaryBarTemplate = MakeMilitaryBarView;
    p_view.m_specialPowersBarTransform = Box(bars, "SpecialPowers").Right(0.28f);
    p_view.m_specialPowersBarTemplate = MakeSpecialPowersView;
}

void AddActionZone(Node& p_root, PlayerView& p_view)
{
    const auto zone = Box(p_root, "ActionZone");
    p_view.m_playerActionsZone = zone;
    Fill(zone, "Cloth", theme::TealDark.WithAlpha(0.62f));

    // While a card is dragged, the boxes at both ends give way to the discard zones.
    p_view.m_leftDiscardTransform = Box(zone, "LeftDiscard").Left(SIDE).Inset(8);
    p_view.m_rightDiscardTransform = Box(zone, "RightDiscard").Right(SIDE).Inset(8);
    p_view.m_discardZoneTemplate = MakeDiscardZoneView;
    // Made after the discard zones and so lying over them. One GivesWayToDrags on this common
    // parent clears both ends of the zone together.
    const auto sides = Box(zone, "Sides");
    sides.Add<GivesWayToDrags>();
    const auto left = Box(sides, "LeftSide").Left(SIDE).Inset(12);
    p_view.m_ageInfosTransform = Box(left, "Age").Top(0.48f);
    p_view.m_ageInfosTemplate = MakeAgeInfosView;
    p_view.m_inGameButtonSettingsParent = Box(left, "Menu").Bottom(0.48f);
    p_view.m_inGameButtonSettingsTemplate = MenuButton;
    p_view.m_quickAccessBarTransform = Box(sides, "RightSide").Right(SIDE).Inset(12);
    p_view.m_quickAccessBarTemplate = QuickBar;

    // Takes the width between the two side boxes, from 0.1 to 0.9. The templates below are panels
    // for the ScreenManager on this node.
    const auto panels = Box(zone, "ActionPanels").Anchors({SIDE, 0}, {1 - SIDE, 1}).Inset(0, 6);
    p_view.m_playerActionTransform = panels;
    p_view.m_playerActions = panels.Add<ScreenManager>();
    p_view.m_playerActions->m_waitForOpen = false;
    p_view.m_playerActions->m_cleanOnDisable = true;
    p_view.m_playerHandTemplate = HandPanel;
    p_view.m_commerceTemplate = MakePayementChoicesView;
    p_view.m_validationTemplate = MakeActionValitationView;
    p_view.m_endGameButtonsTemplate = MakeButtonsEndGameView;
    p_view.m_debtViewTemplate = MakePlayerDebtView;
    p_view.m_waitingPlayersTemplate = MakePlayerWaitingView;
    p_view.m_actionImpossibleTemplate = MakeNoActionPossibleView;
}

} // namespace

Node& MakePlayerView(Node& p_parent)
{
    const auto root = Box(p_parent, "PlayerView");
    auto& view = root.Add<PlayerView>();
    AddBoards(root, view);
    AddActionZone(root, view);
    AddInformationZone(root, view);
    return root;
}

Node& MakeGameView(Node& p_parent)
{
    const auto root = Box(p_parent, "GameView");
    root.Add<ScreenManager>();
    auto& view = root.Add<GameView>();

    const auto panels = Box(root, "Panels");
    const auto table = Box(panels, "Table");
    view.m_playerTransform = Box(table, "PlayerZone").Bottom(ScreenType::PlayerZoneAnchorMaxY);
    view.m_playerTemplate = MakePlayerView;
    // Top takes a share of the height while the constant is a lower edge, hence the subtraction:
    // an edge at 0.8 would give a band of 0.2.
    view.m_opponentTransform =
        Row(table, "Opponents", 0).Top(1 - ScreenType::OpponentZoneMinY).Layer(SortingLayer::Opponents);
    view.m_opponentTemplate = MakeOpponentView;
    view.m_scoresTransform = Box(table, "HeldScores");
    view.m_scoresTemplate = HeldScoreSheet;
    view.m_inGameMenuTransform = table;
    view.m_inGameMenuTemplate = MakeInGameMenuView;
    // Fades the table as one. The transitions below are given its parent instead, so they stay
    // outside this fade and can be seen while the table is gone.
    view.m_tableAnim = FadePanel(table);

    view.m_transitionTransform = view.m_warResolutionTransform = view.m_gameOverTransform = panels;
    view.m_ageTransitionTemplate = MakeAgeTransitionView;
    view.m_warResolutionTemplate = MakeWarTransitionView;
    view.m_gameOverTemplate = MakeGameOverView;
    return root;
}

} // namespace tg
