/*
 * Builds the tutorial scenes: a normal match whose screens are shared with the real one, plus a
 * controller that plays a scripted lesson over it. The scene hands that controller makers for the
 * overlay, the cards and the preview pictures, so those are created later and not while the scene
 * is being built. The overlay in turn holds a maker for the bubbles, which share one pointing
 * hand. The lesson's text and its players come from a JSON file chosen by the extension being
 * taught.
 */
#include "scenes/match/TutorialScenes.h"

#include "framework/io/IO.h"
#include "match/controller/NetworkGameController.h"
#include "match/setup/GameManager.h"
#include "rules/state/StepTree.h"
#include "scenes/kit/Kit.h"
#include "scenes/match/MatchScreens.h"
#include "scenes/screen/ScoreTemplates.h"
#include "scenes/table/CardTemplates.h"
#include "ui/input/AndroidBackButton.h"
#include "ui/pictures/ImageProxy.h"
#include "ui/tutorial/HandController.h"
#include "views/screen/GameView.h"
#include "views/screen/MatchScreenController.h"
#include "views/screen/scores/PlayerScoreView.h"
#include "views/screen/tutorial/DidactitielPopupView.h"
#include "views/screen/tutorial/DidactitielView.h"
#include "views/screen/tutorial/TutoController.h"
#include "views/table/ScreenType.h"
#include "views/table/widgets/SpriteView.h"

namespace tg
{
namespace
{

constexpr const char* ART = ImageProxy::BUNDLE_UI_TUTO_STANDARD;
constexpr float BUBBLE_WIDTH = 800;
constexpr float PICTURE_HEIGHT = 110;
constexpr float PREVIEW_HEIGHT = 340;
/// On the overlay's layer: above all that it lifts, and above its bubble.
constexpr int QUIT_ORDER = 300;
constexpr int HAND_ORDER = 400;
/// The example scores stand on the left, and the bubble that explains them on the right.
constexpr Vec2 SCORES_OFFSET{-420, 30};
// The bubble is 800 wide, so centred on 280 it runs from -120 to 680. The score sheet is 520 wide
// and centred on -420, from -680 to -160, which leaves 40 between them. Change one of these
// numbers and the others need checking.
constexpr float EXPLANATION_X = 280;

HandController& PointingHand(Node& p_parent)
{
    // A fraction of the picture's size: at 130, the point is 52 across and about 122 along the
    // height. Scaling happens around the pivot, so the fingertip stays on its target while the
    // hand shrinks to press.
    constexpr Vec2 FINGERTIP{0.4f, 0.94f};
    const auto root = Box(p_parent, "TutoHand").Size(110).Layer(SortingLayer::Tutorial, HAND_ORDER);
    const auto shown = Box(root, "Pointer");
    const auto ring = Picture(shown, ART, "TapRing").Tint(theme::Gold);
    const auto finger = Picture(shown, ART, "Hand").Size(130).Pivot(FINGERTIP);

    // While the flag is set the finger shrinks and the ring spreads from 0.3 to full size.
    // Clearing it only fades the ring, without scaling it back, because the next press starts it
    // at 0.3 again.
    root.Add<Animator>().Layer().Flag(
        "FingerDown",
        AnimationClip()
            .Scale(finger, {{theme::Smooth, 0.85f}})
            .Scale(ring, {{0, 0.3f}, {theme::Smooth, 1}})
            .Opacity(ring, {{theme::Quick, 1}}),
        AnimationClip().Scale(finger, {{theme::Smooth, 1}}).Opacity(ring, {{theme::Smooth, 0}}));
    auto& hand = root.Add<HandController>();
    // The controller gets the child and not its own node, so switching the picture off does not
    // switch the controller off with it.
    hand.m_handandClickGO = shown;
    return hand;
}

// One message of the lesson: an optional picture above the text, another below, and a hint to
// continue. The height follows the content, so the view can show or hide the picture nodes without
// leaving a gap fixed here.
Node& Bubble(Node& p_parent, HandController& p_hand)
{
    const auto root = Column(p_parent, "Bubble", 10).Padding({40, 50, 40, 34}).Width(BUBBLE_WIDTH).FitHeight();
    auto& view = root.Add<DidactitielPopupView>();
    // Floating takes the plate out of the column, so it lies behind the content instead of using
    // up a row.
    Plate(root, "Plate", "White").Floating()->m_sprite = Art(ART, "Bubble");
    view.m_topSprite = EmptyPicture(root, "TopPicture").Height(PICTURE_HEIGHT);
    view.m_topSpriteObject = view.m_topSprite->node();
    view.m_text = PlainLabel(root, "BubbleText", theme::Body.Sized(32).Tinted(theme::Ink));
    view.m_bottomSprite = EmptyPicture(root, "BottomPicture").Height(PICTURE_HEIGHT);
    view.m_bottomSpriteObject = view.m_bottomSprite->node();

    // Floating as well, and hidden until the view shows it. It is 720 wide, 80 less than the
    // bubble, and the label's right inset of 70 keeps the text clear of the spot where the hand
    // taps.
    const auto hint =
        Box(root, "ContinueHint").Floating().Place(Align::BottomRight, {BUBBLE_WIDTH - 80, 28}, {-30, 14}).Hidden();
    Label(hint, "TXT_TutoContinue", theme::Small.Italic().Right().Tinted(theme::InkMuted)).Inset(0, 0, 70, 0);
    Box(hint, "TapHere").Place(Align::Right, {0, 0}, {-20, 0}).Add<ClickToContinueView>().m_handController = p_hand;
    view.m_clickToContinue = hint;

    // The whole bubble is the button, so a tap anywhere on it counts and not just one on the hint.
    root.Add<Button>().OnClick.Add(&view, &DidactitielPopupView::SendBubbleClick);
    root.Add<Animator>().Layer().State("Appear",
                                       AnimationClip().Scale(root, {{0, 0.7f}, {theme::Smooth, 1, Ease::OutBack}}));
    return root;
}

Node& Overlay(Node& p_parent, TutoController& p_controller)
{
    const auto root = Box(p_parent, "TutoOverlay");
    auto& view = root.Add<DidactitielView>();
    root.Add<HelpDisableClickEvent>();
    view.m_background = Fill(root, "Shade", theme::Dim.WithAlpha(0.62f));
    // Taps beside the bubble reach the view through a handler of their own, so it can tell them
    // from taps on the bubble.
    view.m_background->Add<Button>().OnClick.Add(&view, &DidactitielView::SendBackgroundClick);

    // The bubble takes the middle of its anchor. Top lies over the town, Middle over the Monument, Bottom over the
    // hand.
    const auto anchor = [&](const char* p_name, Vec2 p_offset) {
        return Box(root, p_name).Place(Align::Center, {0, 0}, p_offset);
    };
    view.m_MsgPosCenterTransfrom = anchor("Middle", {0, -110});
    view.m_MsgPosTopTransfrom = anchor("Top", {0, 190});
    view.m_MsgPosBottomTransfrom = anchor("Bottom", {0, -400});
    // Level with the score sheet's right side, for the steps that explain the example scores. The
    // previews below use the same x, so they line up under this bubble.
    view.m_MsgPosScoreTransfrom = anchor("Score", {EXPLANATION_X, 210});
    view.m_previewsTransfrom =
        Row(root, "Previews").Place(Align::Center, {BUBBLE_WIDTH, PREVIEW_HEIGHT}, {EXPLANATION_X, -150});
    // The hand is copied out of the controller when the overlay is made, not when a bubble is.
    // m_tutoHand must therefore be set before this function runs.
    view.m_messagePopupTemplate = [hand = p_controller.m_tutoHand](Node& p_holder) -> Node& {
        return Bubble(p_holder, *hand);
    };

    // It takes the place of the menu's button, which the shade covers.
    const auto actionZone = Box(Box(root, "PlayerZone").Bottom(ScreenType::PlayerZoneAnchorMaxY), "Corner");
    ScreenType::SetPlayerActionZoneAnchors(actionZone);
    const auto leave = [&p_controller] { p_controller.ExecuteTutoAction(TutoAction::BACK_TO_MAIN_MENU); };
    const auto quit = SecondaryButton(actionZone, "TXT_TutoQuit")
                          .Anchors({0, 0}, {0.1f, 0.5f})
                          .Inset(8, 8, 8, 0)
                          .Layer(SortingLayer::Tutorial, QUIT_ORDER)
                          .OnClick(p_controller, leave);
    // The back key does what this button does, rather than open the match's menu under the shade.
    auto& back = quit.Add<AndroidBackButton>();
    back.m_modal = true;
    back.OnAndroidBackButton.Add(&p_controller, leave);
    return root;
}

// As wide as the bubble, so a preview of this kind fills the row that the overlay keeps for them.
Node& PreviewPicture(Node& p_parent)
{
    const auto root = Box(p_parent, "PreviewPicture").Size(BUBBLE_WIDTH, 220);
    root.Add<SpriteView>().m_spriteRenderer = EmptyPicture(root, "Picture");
    return root;
}

/// Takes the place of the match's own score panel.
void ShowExampleScores(MatchScreenController& p_screens, TutoController& p_controller)
{
    const auto panel = Box(p_screens.m_screenManager->node(), "ExampleScores");
    const Widget<> sheet = MakeTutoScoreView(Box(panel, "Sheet").Place(Align::Center, {520, 800}, SCORES_OFFSET));
    // On the lesson's own layer, but at order 1, well below the quit button at 300 and the hand at
    // 400.
    sheet.Layer(SortingLayer::Tutorial, 1);
    // The controller fills this parent with rows made from the template below, so the sheet has to
    // exist first.
    p_controller.m_scoreTransform = sheet.Get<TutoScoreView>().m_scoreParent;
    p_controller.m_scoreTemplate = MakePlayerScoreView;
    p_screens.m_ScorePanel = FadePanel(panel);
}

/// The script names its steps by age and turn, as they fall with the lesson's own expansions, which is also how a
/// developer who opens the scene directly finds them.
TutoScript LoadScript(GameExtension p_lesson)
{
    // The sub-steps of each root are joined into one flat list, in tree order, for the extensions
    // this lesson plays with. Parse needs that list to turn the script's step names into steps, so
    // a change to TutorialExtensions can change what a name refers to.
    std::vector<GameStepType> steps;
    for (const GameStep& root : MatchStepTree())
        std::ranges::copy(root.ComputeSubStep(ToInt(GameManager::TutorialExtensions(p_lesson))),
                          std::back_inserter(steps));
    // The file is named after the extension, so adding a lesson means adding a JSON file with
    // exactly the name that ToString gives.
    const auto file = Engine::Current().AssetFolder() / "tutorials" / (ToString(p_lesson) + ".json");
    return TutoScript::Parse(IO::ReadFileToString(file).value_or(""), steps);
}

// The shared body of the three lessons. The match screens come first, because the tutorial
// controller sits on the node of the game controller they create, and the example scores replace a
// panel they have set.
void TutorialScene(Node& p_root, GameExtension p_lesson)
{
    auto& screens = p_root.Add<TutoScreenController>();
    BuildMatchScreens(p_root, screens);

    auto& controller = screens.m_gameCtrl->node().Add<TutoController>();
    // The game panel may be inactive while the scene is built, and a search of active nodes alone
    // could then miss the view.
    controller.m_gameView = screens.m_GamePanel->node().GetInChildren<GameView>(Inactive::Include);
    controller.m_didactitielViewTransform = Box(p_root, "Lesson");
    // The controller is captured by reference and read only when the overlay is made. That is why
    // the hand can be assigned a few lines further down.
    controller.m_didactitielViewTemplate = [&controller](Node& p_parent) -> Node& {
        return Overlay(p_parent, controller);
    };
    controller.m_tutoHand = PointingHand(p_root);
    controller.m_cardViewTemplate = MakeHandCardView;
    controller.m_spriteViewTemplate = PreviewPicture;
    ShowExampleScores(screens, controller);

    TutoScript script = LoadScript(p_lesson);
    // Each part is moved out of the local script, which must not be read after this. Tablets and
    // smartphones have separate sets of bubbles.
    controller.m_playersConfig = std::move(script.players);
    controller.m_tutoBubbles = std::move(script.tablet);
    controller.m_tutoBubblesSmartphone = std::move(script.smartphone);
}

} // namespace

void TutorialStandardScene(Node& p_root) { TutorialScene(p_root, GameExtension::Standard); }

void TutorialChieftainsScene(Node& p_root) { TutorialScene(p_root, GameExtension::Chieftains); }

void TutorialHarborsScene(Node& p_root) { TutorialScene(p_root, GameExtension::Harbors); }

} // namespace tg
