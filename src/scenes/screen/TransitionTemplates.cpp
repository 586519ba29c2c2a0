/*
 * Builds the two interludes that cover the table: the announcement of an age and the resolution of
 * a war. Both start hidden, and an Animator on the root plays one clip to open and another to
 * close them. The war screen fills its holders from templates, with a card for either neighbour
 * and a notice of peace, and its opening clip calls the view once the scene is set. Sounds,
 * effects and calls are tied to times within the clips, so a change to a movement may need a
 * change there too.
 */
#include "scenes/screen/TransitionTemplates.h"

#include "scenes/kit/Kit.h"
#include "scenes/table/BoardTemplates.h"
#include "ui/panels/ScreenManager.h"
#include "ui/widgets/SliderDisableObject.h"
#include "views/screen/transitions/AgeTransitionView.h"
#include "views/screen/transitions/PeaceView.h"
#include "views/screen/transitions/WarOpponentView.h"
#include "views/screen/transitions/WarTransitionView.h"

namespace tg
{
namespace
{

// Shared by the countdown and by the slow turning of the poster and the rays, so that they end at
// the same moment.
constexpr float AGE_SECONDS = 2.6f;
constexpr Vec2 WAR_CARD_SIZE{480, 700};
constexpr Color WAR_RED = Color::Rgb(0x7a2018);

Widget<Image> Rays(Node& p_parent, float p_size, Color p_color)
{
    return Picture(p_parent, "Rays").Place(Align::Center, {p_size, p_size}).Tint(p_color);
}

/// `p_side` is -1 for the left neighbour's card and 1 for the right one's.
Node& MakeWarOpponentView(Node& p_parent, float p_side)
{
    const auto root = Box(p_parent, "WarOpponent");
    auto& view = root.Add<WarOpponentView>();
    const auto card = Box(root, "Card");
    DropShadow(card);
    Plate(card, "Frame", "PanelFramed");
    const auto status = Label(card, "", theme::Heading.Tinted(theme::Gold))
                            .Named("WarStatus")
                            .Dock(Align::Top, 96)
                            .Inset(30, 0, 30, 26);
    view.m_fswWarStatus = status;
    view.m_opponentName =
        PlainLabel(card, "OpponentName", theme::Heading.OneLine()).Anchors({0.07f, 0.775f}, {0.93f, 0.865f});
    view.m_txtMonumentName = PlainLabel(card, "MonumentName", theme::Small).Anchors({0.07f, 0.725f}, {0.93f, 0.78f});
    view.m_opponentMonumentRenderer =
        EmptyPicture(card, "Monument").Cover().Rounded(14).Anchors({0.07f, 0.26f}, {0.93f, 0.71f});
    const auto counter = Box(card, "Standing").Place(Align::Bottom, {130, 130}, {0, 36});
    view.m_elementCountTransform = counter;
    view.m_elementCountTemplate = MakeElementCountView;

    const auto prize = Box(card, "Prize").Place({0.5f, 0.485f}, {220, 220}).Pivot(Align::Center);
    view.m_tokenSortingLayer = prize.Add<BaseSortingLayer>();
    view.m_textResultSortingLayer = status.Add<BaseSortingLayer>();
    const auto token = EmptyPicture(prize, "Token");
    view.m_militaryResultToken = token;
    // The sign turns the offset towards the middle of the screen: 140 to the right on the left
    // card, where p_side is -1, and 140 to the left on the right one.
    const auto passedOn = SelfLoadingPicture(card, ImageProxy::SpecialPicto::Ormelda)
                              .Place(Align::Bottom, {150, 110}, {-p_side * 140, 46});

    // The opening names no starting place; the card comes from where the closing clip leaves it,
    // 260 outwards on its own side, and moves home to an offset of zero. The shield's effect at
    // 0.25 falls within the counter's swelling from 0.2 to 0.3.
    view.m_animator = root.Add<Animator>().OpenClose(
        AnimationClip()
            .Opacity(card, {{theme::Quick, 1}})
            .Move(card, {{0.3f, {}, Ease::OutBack}})
            .Scale(counter, {{0.2f, 1}, {0.3f, 1.35f}, {0.5f, 1}})
            .Call(0.25f, {&view, &WarOpponentView::PlayFXShield})
            .Lasting(0.7f),
        AnimationClip().Opacity(card, {{theme::Smooth, 0}}).Move(card, {{theme::Smooth, {p_side * 260, 0}, Ease::In}}));
    // The prize drops from 2.6 times its size to normal in 0.25, and the effect at 0.22
    // anticipates the landing slightly. The other clip has its keys at 0, so without the flag the
    // status and the prize vanish at once instead of fading.
    view.m_animator->Layer("Result").Flag("ShowResult",
                                          AnimationClip()
                                              .Opacity(status, {{theme::Quick, 1}})
                                              .Opacity(prize, {{theme::Quick, 1}})
                                              .Scale(prize, {{0, 2.6f}, {0.25f, 1, Ease::In}})
                                              .Call(0.22f, {&view, &WarOpponentView::PlayFXToken})
                                              .Lasting(0.8f),
                                          AnimationClip().Opacity(status, {{0, 0}}).Opacity(prize, {{0, 0}}));
    // A layer of its own, so this picture can pop up independently of the result.
    view.m_animator->Layer("Ormelda").Flag("Ormelda",
                                           AnimationClip().Scale(passedOn, {{0.3f, 1, Ease::OutBack}}).Lasting(1),
                                           AnimationClip().Scale(passedOn, {{0, 0}}));
    return root;
}

Node& MakePeaceView(Node& p_parent)
{
    const auto root = Box(p_parent, "Peace");
    auto& view = root.Add<PeaceView>();
    const auto notice = Plate(root, "Notice", "PanelFramedParchment");
    Label(notice, "TXT_WarPeace", theme::Heading.Tinted(theme::Ink)).Top(0.5f).Inset(40, 0, 40, 26);
    Label(notice, "TXT_WarPeaceDetail", theme::Body.Tinted(theme::InkMuted)).Bottom(0.5f).Inset(40, 26, 40, 0);
    view.m_animator =
        root.Add<Animator>().OpenClose(AnimationClip().Scale(notice, {{0.3f, 1, Ease::OutBack}}).Lasting(1),
                                       AnimationClip().Scale(notice, {{theme::Quick, 0}}));
    return root;
}

Animator& WarFooter(Node& p_parent, const std::string& p_key, Color p_color)
{
    // Gives each line its own animator, which the war view stores to show the lines separately.
    return FadePanel(Label(p_parent, p_key, theme::Body.Tinted(p_color)));
}

} // namespace

Node& MakeAgeTransitionView(Node& p_parent)
{
    const auto root = Fill(p_parent, "AgeTransition", theme::TealDark).Layer(SortingLayer::UI).Hidden();
    auto& view = root.Add<AgeTransitionView>();
    root.node().Add<HitArea>();
    root.Add<Button>().OnClick.Add(&view, &AgeTransitionView::OnClickToClose);
    view.m_colorizeEffect = Plate(root, "Wash", "GradientBottom");
    // Ties an age to its title and to the colour of the wash. An age added to the game needs an
    // entry here.
    view.m_popUpConfig = {{AgeType::CHIEFTAINS, "TXT_AgeTitleChieftains", Color::Rgb(0x7b62a3, 0.9f)},
                          {AgeType::AGE_1, "TXT_AgeTitle1", Color::Rgb(0xe8956b, 0.9f)},
                          {AgeType::AGE_2, "TXT_AgeTitle2", Color::Rgb(0x4aa3c7, 0.9f)},
                          {AgeType::AGE_3, "TXT_AgeTitle3", Color::Rgb(0xa8456b, 0.9f)}};

    const auto herald = Box(root, "Herald").Place(Align::Center, {680, 760}, {300, 0});
    const auto medallion = Box(herald, "Medallion").Place(Align::Center, {340, 340}, {0, 130});
    const auto rays = Rays(medallion, 900, theme::Gold.WithAlpha(0.3f));
    // The insets move the shadow 10 to the right and 14 down without changing its size. It is made
    // before the pictogram to lie beneath it.
    view.m_illustrationRightShadow =
        EmptyPicture(medallion, "Shadow").Tint(Color::Black().WithAlpha(0.35f)).Inset(10, -14, -10, 14);
    view.m_illustrationRight = EmptyPicture(medallion, "Pictogram");
    view.m_title = Label(herald, "", theme::Title.Sized(84).Tinted(theme::Parchment).Outlined())
                       .Named("AgeTitle")
                       .Anchors({0, 0.08f}, {1, 0.4f});

    // Centred at -370 and 480 wide, the poster ends 130 left of the middle; the herald starts at
    // 300 - 340 = -40, which leaves 90 between them. The opening clip ends its move on this same
    // offset, so change both together.
    const auto poster = Box(root, "Poster").Place(Align::Center, {480, 744}, {-370, 0});
    DropShadow(poster);
    Plate(poster, "Mount", "PanelFramedParchment");
    view.m_illustrationLeft = EmptyPicture(poster, "Illustration").Cover().Rounded(10).Inset(26);

    // Fills while the age is announced, and goes once the table is about to come back.
    const auto countdown = ProgressBar(root, "Countdown").Place(Align::Bottom, {720, 20}, {0, 56});
    // The bar is both the slider that the timer drives and the object that it switches off when
    // the time is up.
    auto& timer = countdown.Add<SliderDisableObject>();
    timer.m_slider = countdown;
    timer.m_objectToDisable = countdown;
    timer.m_timeToDisable = AGE_SECONDS;

    // The timer leaves the countdown inactive, so the clip has to switch it on again at 0, or a
    // second age would be announced without it. The lambda captures the node by reference, not the
    // local widget, which is gone once this function returns. The Step key holds the medallion at
    // 0 until 0.15, so that it springs up after the poster has begun to move.
    view.m_animator = root.Add<Animator>().OpenClose(
        AnimationClip()
            .Call(0, {&timer, [&countdown = countdown.node()] { countdown.SetActive(true); }})
            .Opacity(root, {{theme::Smooth, 1}})
            .Rotate(poster, {{0, 14}, {0.5f, 3}, {AGE_SECONDS, 2, Ease::Linear}})
            .Move(poster, {{0, {-760, -60}}, {0.45f, {-370, 0}}})
            .Scale(medallion, {{0.15f, 0, Ease::Step}, {0.5f, 1, Ease::OutBack}})
            .Rotate(rays, {{0, 0}, {AGE_SECONDS, -24, Ease::Linear}}),
        AnimationClip().Opacity(root, {{theme::Smooth, 0}}).Scale(medallion, {{theme::Smooth, 0, Ease::In}}));
    return root;
}

Node& MakeWarTransitionView(Node& p_parent)
{
    const auto root = Box(p_parent, "WarTransition").Layer(SortingLayer::UI).Blocking().Hidden();
    auto& view = root.Add<WarTransitionView>();
    root.Add<Button>().OnClick.Add(&view, &WarTransitionView::OnClick);
    Fill(root, "Veil", theme::Dim);
    Plate(root, "Embers", "GradientBottom").Tint(WAR_RED.WithAlpha(0.85f));
    TitleRibbon(root, "TXT_WarTitle").At(Align::Top, {0, -50});

    const auto own = Box(root, "Own").Place(Align::Center, {360, 360}, {0, 40});
    Rays(own, 760, theme::Gold.WithAlpha(0.2f));
    SelfLoadingPicture(own, BundleSource::IngameUI, "CrossedSwords");
    view.m_playerShieldsTransform = Box(own, "Standing").Place(Align::Center, {210, 210}, {0, -10});
    view.m_playerShieldTemplate = MakeElementCountView;
    // Anchors below 0 hang the caption under the box, 0.2 of 360 or 72 high. The token beneath
    // starts at 90 and so clears it by 18.
    Label(own, "TXT_WarYourStrength", theme::Heading.Sized(34)).Anchors({0, -0.2f}, {1, 0});
    view.m_imageReflectToken =
        SelfLoadingPicture(own, ImageProxy::SpecialPicto::Ormelda).Place(Align::Bottom, {180, 130}, {0, -220});

    view.m_leftOpponentTransform = Box(root, "Left").Place({0.2f, 0.49f}, WAR_CARD_SIZE).Pivot(Align::Center);
    // A template takes just the parent, so these lambdas supply the side. It must match the
    // holder, since it decides which way the card leaves and where its extra picture sits.
    view.m_leftOpponentTemplate = [](Node& p_holder) -> Node& { return MakeWarOpponentView(p_holder, -1); };
    view.m_rightOpponentTransform = Box(root, "Right").Place({0.8f, 0.49f}, WAR_CARD_SIZE).Pivot(Align::Center);
    view.m_rightOpponentTemplate = [](Node& p_holder) -> Node& { return MakeWarOpponentView(p_holder, 1); };
    view.m_peaceViewTransform = Box(root, "PeaceHolder").Place(Align::Bottom, {860, 170}, {0, 130});
    view.m_peaceViewTemplate = MakePeaceView;

    const auto footer = Box(root, "Footer").Place(Align::Bottom, {900, 70}, {0, 40});
    // The three lines below occupy the same box, so they are meant to be shown one at a time,
    // through this manager.
    view.m_screenManagerWaitingState = footer.Add<ScreenManager>();
    view.m_screenManagerWaitingState->m_waitForOpen = false;
    view.m_screenManagerWaitingState->m_cleanOnDisable = true;
    view.m_waitingEndAnimationAnimator = WarFooter(footer, "TXT_WarUnderWay", theme::Parchment.WithAlpha(0.6f));
    view.m_waitingGMAnimator = WarFooter(footer, "TXT_WarWaitingForHost", theme::Parchment.WithAlpha(0.6f));
    view.m_clickToContinueAnimator = WarFooter(footer, "TXT_WarTapToContinue", theme::Gold);

    // The swords land at 0.3 and the conflict starts at 0.5, when the player's side has come to
    // rest. On closing, HideConflict is called at theme::Smooth, the moment the opacity reaches 0,
    // so that nothing is seen to disappear before the fade is over.
    root.Add<Animator>().OpenClose(AnimationClip()
                                       .Opacity(root, {{theme::Smooth, 1}})
                                       .Scale(own, {{0, 2}, {0.3f, 1, Ease::In}})
                                       .Call(0.5f, {&view, &WarTransitionView::ShowConflict}),
                                   AnimationClip()
                                       .Opacity(root, {{theme::Smooth, 0}})
                                       .Call(theme::Smooth, {&view, &WarTransitionView::HideConflict}));
    return root;
}

} // namespace tg
