/*
 * Builds the bars that show a player's counts, war tokens, special powers and the current age. The
 * public functions lay out a bar and give its view the templates for the items, which the view
 * uses to fill the bar with content. The small builders above them make those items, most with a
 * popup trigger for help. Bars with a tray share one helper, and two of them show a caption for as
 * long as they hold no item.
 */
#include "scenes/table/BoardTemplates.h"

#include "scenes/screen/PlayerTemplates.h"
#include "scenes/table/CardTemplates.h"
#include "scenes/table/TablePieces.h"
#include "ui/effects/CoinEffect.h"
#include "views/screen/controls/QuickButtonView.h"
#include "views/screen/help/PopupTrigger.h"
#include "views/table/bars/AgeInfosView.h"
#include "views/table/bars/InfoBarView.h"
#include "views/table/bars/MilitaryBarView.h"
#include "views/table/bars/PlayerGoldCountView.h"
#include "views/table/bars/SpecialPowersView.h"
#include "views/table/board/DiscardView.h"

namespace tg
{

using namespace TablePieces;

namespace
{

const TextLook COUNT = theme::Digits.Tinted(Color::White()).Outlined(theme::Ink, 0.11f);

/// The number stands beside the pictogram, so that both read at a glance.
template <class View> View& AddCounter(Node& p_parent)
{
    // The box is 1.8 times as wide as it is high. The pictogram's 0.52 of that width is about 0.94
    // of the height, so it has a nearly square place, and the number starts just after it at 0.53.
    const auto root = Box(p_parent, "Count").Aspect(1.8f);
    auto& view = root.Add<View>();
    view.m_spriteRenderer = EmptyPicture(root, "Picto").Left(0.52f);
    view.m_text = PlainLabel(root, "Value", COUNT.Left(), "0").Anchors({0.53f, 0.14f}, {0.95f, 0.86f});
    return view;
}

// The plain counter has no popup trigger. It is added here, so that the gold counter can share the
// layout without it.
Node& MakeCounterWithHelp(Node& p_parent)
{
    Node& counter = AddCounter<ElementCountView>(p_parent).node();
    counter.Add<PopupTrigger>(PopupTrigger::PopupType::ElementCount);
    return counter;
}

Node& MakePlayerGoldCountView(Node& p_parent)
{
    auto& view = AddCounter<PlayerGoldCountView>(p_parent);
    view.node().Add<HitArea>().m_margin = 6;
    // Now and then the purse's coin glints, from behind.
    const auto glint = Picture(view.node(), "Glow").Stretched().Tint(theme::Gold).Left(0.52f).Inset(-8);
    // Siblings draw in order, so the glow must come first or it would cover the pictogram and the
    // number.
    glint.node().SetAsFirstSibling();
    glint->m_ambient = true;
    auto& shine = glint.Add<Animator>();
    // Idle holds the glow at zero opacity, without which it would stay visible between glints. The
    // trigger raises it to 0.8 in 0.15 seconds and lets it fade out by 0.5.
    shine.Layer()
        .State("Idle", AnimationClip().Opacity(glint, {{0, 0}}))
        .OnTrigger("Shine", AnimationClip().Opacity(glint, {{0, 0}, {0.15f, 0.8f, Ease::Out}, {0.5f, 0, Ease::In}}));
    view.node().Add<CoinEffect>().m_shinyEffects = {shine};
    view.node().Add<QuickButtonView>();
    view.m_transactionsContainer = Box(view.node(), "Transactions").Bottom(0);
    view.m_goldTransactionsTemplate = MakeGoldTransactionsView;
    return view.node();
}

Node& MakeMilitaryPictoView(Node& p_parent)
{
    const auto root = Box(p_parent, "Token").Aspect(0.96f);
    root.Add<MilitaryPictoView>().m_spriteRenderer = EmptyPicture(root, "Picto");
    root.Add<PopupTrigger>(PopupTrigger::PopupType::ElementCount);
    return root;
}

// The row is both the node of the view and the layout group that the view is given.
Node& MakeMilitaryTokensView(Node& p_parent)
{
    const auto row = Row(p_parent, "Tokens", 0);
    auto& view = row.Add<MilitaryTokensView>();
    view.m_layoutGroup = row;
    view.m_militaryPictoTemplate = MakeMilitaryPictoView;
    return row;
}

Node& MakeSpecialPowerView(Node& p_parent)
{
    const auto root = Box(p_parent, "SpecialPower").Aspect(2.2f);
    auto& view = root.Add<SpecialPowerView>();
    // Made before the pictograms, so that it lies behind them.
    view.m_vfx = Picture(root, "Glow").Stretched().Tint(theme::Gold.WithAlpha(0.7f)).Inset(-6);
    const auto holder = Box(root, "Pictos").Inset(2);
    view.m_powersViewTemplate = MakePowersView;
    view.m_powersViewAnimator = holder.Add<Animator>();
    // The scale starts and ends at 0.94, with its peak of 1 halfway through the 1.8 seconds, so
    // the loop has no jump. Only the holder is scaled: the glow and the root keep their size.
    view.m_powersViewAnimator->Layer().State(
        "Breathe",
        AnimationClip().Scale(holder, {{0, 0.94f}, {0.9f, 1, Ease::InOut}, {1.8f, 0.94f, Ease::InOut}}).Looping());
    root.Add<PopupTrigger>(PopupTrigger::PopupType::PowersView);
    return root;
}

Node& MakeDiscardView(Node& p_parent)
{
    const auto root = Box(p_parent, "DiscardPile").Aspect(1);
    auto& view = root.Add<DiscardView>();
    view.m_discardImage = EmptyPicture(root, "Picto");
    // Vertical anchors count from the bottom, so the number lies over the lower half of the
    // picture.
    view.m_discardText = PlainLabel(root, "Count", COUNT).Anchors({0.2f, 0.04f}, {0.8f, 0.52f});
    return root;
}

/// A row on a tray.
Widget<LinearLayoutGroup> Bar(Node& p_parent, std::string p_name, float p_spacing)
{
    const auto bar = Row(p_parent, std::move(p_name), p_spacing).Padding(6, 4);
    Tray(bar);
    return bar;
}

/// Says what an empty bar is for.
template <class Content> void AddEmptyCaption(Node& p_bar, const std::string& p_key)
{
    // Floating keeps the caption out of the row's layout, so it takes no space from the items. The
    // condition refers to the bar itself, which stays valid because the caption is the bar's own
    // child.
    ShowWhile(Label(p_bar, p_key, Caption).Floating().Inset(6, 0),
              [&p_bar] { return !p_bar.GetInChildren<Content>(); });
}

} // namespace

// Here the number lies on top of the pictogram in a square box, unlike the counters of the info
// bar, which set the two side by side.
Node& MakeElementCountView(Node& p_parent)
{
    const auto root = Box(p_parent, "Count").Aspect(1);
    auto& view = root.Add<ElementCountView>();
    view.m_spriteRenderer = EmptyPicture(root, "Picto");
    view.m_text = PlainLabel(root, "Value", COUNT, "0").Anchors({0.17f, 0.22f}, {0.83f, 0.76f});
    return root;
}

Node& MakeInfoBarView(Node& p_parent)
{
    const auto bar = Bar(p_parent, "InfoBar", 2);
    auto& view = bar.Add<InfoBarView>();
    view.m_elementCountTemplate = MakeCounterWithHelp;
    view.m_playerGoldCountView = MakePlayerGoldCountView;
    return bar;
}

Node& MakeMilitaryBarView(Node& p_parent)
{
    const auto bar = Bar(p_parent, "MilitaryBar", 0);
    AddEmptyCaption<MilitaryPictoView>(bar, "TXT_NoWarTokens");
    auto& view = bar.Add<MilitaryBarView>();
    view.m_tokensTemplate = MakeMilitaryTokensView;
    view.m_victoryTransform = Row(bar, "Victories");
    // Takes up the free width, which keeps victories at the left end and defeats at the right. It
    // must be added between the two rows.
    Box(bar, "Gap").Flex();
    view.m_defeatTransform = Row(bar, "Defeats");
    return bar;
}

Node& MakeSpecialPowersView(Node& p_parent)
{
    const auto bar = Bar(p_parent, "SpecialPowersBar", 6);
    AddEmptyCaption<SpecialPowerView>(bar, "TXT_NoFreeBuilds");
    auto& view = bar.Add<SpecialPowersView>();
    // The powers go straight into the bar, next to the floating caption.
    view.m_specialPowerParent = bar;
    view.m_specialPowerTemplate = MakeSpecialPowerView;
    return bar;
}

Node& MakeAgeInfosView(Node& p_parent)
{
    const auto root = Box(p_parent, "AgeInfos");
    auto& view = root.Add<AgeInfosView>();
    const auto frame = Slab(root, "Frame", theme::Brass);
    // The inset of 2 leaves a brass rim, and the radius is smaller by the same 2 so that the inner
    // corners follow the outer ones.
    view.m_ageBackground = EmptyPicture(frame, "Banner").Cover().Rounded(CORNER - 2).Inset(2);
    // Without the banner's own rim, which is made for another shape.
    view.m_ageBackground->m_crop = {{0.05f, 0.06f}, {0.95f, 0.94f}};
    // The lower right part of the panel. The rotation picture has the lower left, and the age's
    // name the top 0.4 of the height.
    view.m_discardTransform = Box(root, "Discard").Anchors({0.5f, 0}, {1, 0.62f}).Inset(2, 6, 6, 0);
    view.m_discardTemplate = MakeDiscardView;

    const auto age = Box(root, "CurrentAge");
    // Long names, such as that of the Chieftains' draft, shrink rather than lose their end.
    const TextLook title = theme::Heading.Sized(36).Outlined(theme::Ink, 0.1f).OneLine().DownTo(18);
    view.m_currentAgeView = age.Add<CurrentAgeView>();
    // Starts empty, as the text is left to the view.
    view.m_currentAgeView->m_ageText = Label(age, "", title).Top(0.4f).Inset(4, 0, 4, 3);
    view.m_currentAgeView->m_rotationImage =
        EmptyPicture(age, "Rotation").Anchors({0, 0}, {0.5f, 0.62f}).Inset(8, 8, 4, 2);
    return root;
}

} // namespace tg
