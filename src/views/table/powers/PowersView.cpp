/*
 * Turns a list of powers into cells on two lines and then has them arranged. SetPowers skips a
 * list already shown; otherwise DrawPowers cleans, draws and calls Arrange. Several powers are
 * treated as one group when they differ only in source or share their conditions, and are
 * otherwise drawn one by one. A drawing must be opened in m_drawings before its cells are added,
 * since AddToLine and ShowRange write to the last entry. Those entries hold raw node pointers and
 * are dropped right after Arrange.
 */
#include "views/table/powers/PowersView.h"

#include "ui/pictures/ImageProxy.h"
#include "ui/pictures/Picto.h"
#include "views/table/LazyView.h"
#include "views/table/powers/PowerRangeView.h"

namespace tg
{

namespace
{

using ElementHelper::IsStackedElement;
using SpecialPicto = ImageProxy::SpecialPicto;
using Zone = PowerView::PictoZone;

constexpr Color DEBT_COLOR{1, 0, 0};
/// Its effect shows elsewhere.
constexpr int UNDRAWN_POWER = ToInt(SpecialPicto::Corvessa);

bool IsSpecial(const Power& p_power) { return std::ranges::count(PowersView::SpecialPowerPictos, p_power.ID()) > 0; }

bool GoesToNeighbour(const Power& p_power)
{
    return p_power.Destination() == TG_Range::LeftNeighbour || p_power.Destination() == TG_Range::RightNeighbour;
}

// For an element that is not stacked, the number moves off the picture into the corner. The result
// is null when there is no image to draw.
PictoView* DrawMain(PowerView& p_cell, Element p_element, int p_value)
{
    PictoView* picto = p_cell.InitializePicto(ImageProxy::Instance()->GetElementImage(p_element), p_value, Zone::Main);
    if (picto && !IsStackedElement(p_element))
        picto->MoveCountToCorner();
    return picto;
}

PictoView* DrawCondition(PowerView& p_cell, const PowerCondition& p_condition)
{
    Picto picto;
    if (p_condition.IsChained())
        picto.Sprite = ImageProxy::Instance()->GetSpecialImage(SpecialPicto::IsChained);
    else
    {
        picto.Sprite = ImageProxy::Instance()->GetElementImage(p_condition.Type());
        picto.Value = p_condition.Quantity();
        if (p_condition.Type() == Element::Debt)
            picto.ColorValue = DEBT_COLOR;
    }

    PictoView* view = p_cell.InitializePicto(picto, Zone::Main);
    if (view && !IsStackedElement(p_condition.Type()))
        view->MoveCountToCorner();
    return view;
}

// A null pictogram is accepted, so the result of a draw call can be passed straight in. A sole
// chained condition gets no arrow, whatever the timing.
void AddEventFlag(PictoView* p_picto, const Power& p_power)
{
    const bool onEvent = p_power.Timing() == PowerTime::CardPlayed || p_power.Timing() == PowerTime::ElementReceived;
    const bool onlyChained = p_power.Conditions().size() == 1 && p_power.Conditions().front().IsChained();
    if (p_picto && onEvent && !onlyChained)
        p_picto->AddFlag(ImageProxy::Instance()->GetSpecialImage(SpecialPicto::OnEventArrow),
                         PictoView::FlagPosition::Left);
}

/// Where a gain goes in a cell of that many pictograms, whose main one shows `p_mainElement`.
Zone GetPictoZone(Element p_element, int p_value, std::size_t p_pictoCount, Element p_mainElement)
{
    const bool isPoints = p_element == Element::VictoryPoint;
    switch (p_pictoCount)
    {
    case 1: return Zone::Main;
    // One condition with one gain. An amount of 0 or less goes to the top left. 3 points go in the
    // middle of a card condition, but to the bottom right if that card is White; 3 coins go to the
    // bottom right in either case.
    case 2:
        if (p_value <= 0)
            return Zone::TopLeft;
        return isPoints && ElementHelper::ElementIsType(p_mainElement, Element::Card) && p_mainElement != Element::White
                   ? Zone::Center
                   : Zone::BotRight;
    // One condition with two gains: points to the right and money to the left, so that they do not
    // collide. Zone::None makes InitializePicto draw nothing.
    case 3:
        if (isPoints)
            return Zone::BotRight;
        return ElementHelper::ElementIsType(p_element, Element::Money) ? Zone::BotLeft : Zone::None;
    default: return Zone::None;
    }
}

/// Whether every power but the first is an ordinary one and stands in that relation to the one before it.
bool AllFollow(PowersView::PowerList p_powers, bool (*p_relation)(const Power&, const Power&))
{
    // This searches for the first pair that breaks the rule, so reaching the end means that all
    // pairs hold. A null power breaks it too, which lets callers dereference the front of a list
    // of two or more.
    return std::ranges::adjacent_find(p_powers, [&](const Power* p_previous, const Power* p_next) {
               return !p_previous || !p_next || IsSpecial(*p_next) || !p_relation(*p_previous, *p_next);
           }) == p_powers.end();
}

bool IsSamePowersExceptSource(const Power& p_a, const Power& p_b)
{
    // Equal sources fail here, so two identical powers are drawn separately.
    return p_a.Source() != p_b.Source() && p_a.Effect() == p_b.Effect() && p_a.SrcElement() == p_b.SrcElement() &&
           p_a.Destination() == p_b.Destination() && p_a.Value() == p_b.Value() && p_a.Timing() == p_b.Timing() &&
           p_a.Frequency() == p_b.Frequency() && !p_a.HasConditions() && !p_b.HasConditions() &&
           p_a.DestElements() == p_b.DestElements();
}

bool IsPowersShareConditions(const Power& p_a, const Power& p_b)
{
    // Checking one side is enough: a list equal to it has conditions as well.
    return p_a.HasConditions() && p_a.Conditions() == p_b.Conditions();
}

/// What goes to a neighbour stands on that neighbour's side.
std::vector<const Power*> ReorganizePowers(std::vector<const Power*> p_powers)
{
    // The key is -1 for the left neighbour, 1 for the right and 0 for the rest, null included, so
    // Right, Self, Left becomes Left, Self, Right. The stable sort keeps the given order among
    // equals.
    std::ranges::stable_sort(p_powers, {}, [](const Power* p_power) {
        const TG_Range destination = p_power ? p_power->Destination() : TG_Range::Self;
        return (destination == TG_Range::RightNeighbour) - (destination == TG_Range::LeftNeighbour);
    });
    return p_powers;
}

} // namespace

void PowersView::InitializePowers(PowerList p_powers, Element p_elementSource)
{
    // Set first, because GetColorTextForElement reads it while SetPowers draws.
    m_elementSource = p_elementSource;
    SetPowers(p_powers);
}

void PowersView::SetPowers(PowerList p_powers)
{
    // Both address and contents must match: a list changed in place is redrawn, and so are the
    // same powers kept elsewhere. Only pointers are copied below, and DrawPowers reads through
    // them at each call.
    if (p_powers.data() == m_powersIdentity && std::ranges::equal(p_powers, m_powers))
        return;
    m_powersIdentity = p_powers.data();
    m_powers = std::vector(p_powers.begin(), p_powers.end());
    DrawPowers();
}

void PowersView::DrawPowers()
{
    // Comes before the early return, so that an empty list still wipes the old drawing.
    Clean();
    if (m_powers.empty() || !m_powerTemplate)
        return;

    if (m_powers.size() == 1)
        DrawPower(m_powers.front());
    else
        DrawMultiplePowers();
    // Arrange needs the nodes recorded while drawing. The next Clean destroys them, so the records
    // must not outlive this call.
    Arrange();
    m_drawings.clear();
}

void PowersView::Clean()
{
    // The arrows are only switched off, to be used again, whereas cells and separators are
    // destroyed.
    if (m_powerRange)
        m_powerRange->CleanRange();
    for (const Ref<Node>& line : {m_powersContainer, m_powersContainer_Line2})
        for (Node* child : line->Children())
        {
            // Unregistered while it still exists, so that the sorting layer is not left with a
            // destroyed child.
            RemoveSortingLayerChild(child->Get<BaseSortingLayer>());
            child->Destroy();
        }
}

void PowersView::DrawMultiplePowers()
{
    if (AllFollow(m_powers, IsSamePowersExceptSource))
    {
        if (m_powers.front()->Effect() != PowerEffect::SetCommerceCost)
            return;
        // DrawPower sets the arrows for the first source through ShowRange, and AddRange then adds
        // the others. In the reverse order SetRange would clear them. Sources Left and Right thus
        // give one price with two arrows.
        DrawPower(m_powers.front());
        if (m_powerRange)
            for (const Power* power : m_powers)
                m_powerRange->AddRange(power->Source());
    }
    else if (AllFollow(m_powers, IsPowersShareConditions))
        DrawSharedCondition();
    else
        for (const Power* power : ReorganizePowers(m_powers))
            DrawPower(power);
}

void PowersView::DrawSharedCondition()
{
    // This path does not pass through DrawPower, so it opens its own drawing.
    m_drawings.emplace_back();
    const PowerCondition& condition = m_powers.front()->Conditions().front();
    PowerView& cell = AddCell();
    DrawCondition(cell, condition);
    for (const Power* power : m_powers)
    {
        if (power->DestElements().empty())
            continue;
        const Element gain = power->DestElements().front();
        // The extra one is the condition itself: two powers make 3 pictograms, which puts points
        // at the bottom right and money at the bottom left.
        DrawGain(cell, gain, power->Value(), GetPictoZone(gain, power->Value(), m_powers.size() + 1, condition.Type()));
    }
}

void PowersView::DrawPower(const Power* p_power)
{
    if (!p_power)
        return;
    // Opened before anything is drawn; if no cell follows, Arrange skips the empty entry.
    m_drawings.emplace_back();
    // Tested ahead of the elements, because a special picture depends on the id alone.
    if (IsSpecial(*p_power))
        return DrawSpecialPower(*p_power);
    // The conditional gain takes front() of this list without a check of its own.
    if (p_power->DestElements().empty())
        return;

    switch (p_power->Effect())
    {
    case PowerEffect::Get:
        return p_power->HasConditions() ? DrawConditionalGain(*p_power) : DrawPowerGetEffect(*p_power);
    case PowerEffect::FreeCost: return DrawPowerFreeCostEffect(*p_power);
    case PowerEffect::PlayCard: return DrawPlayCard(*p_power);
    case PowerEffect::ClonePower: return DrawPowerClone(*p_power);
    case PowerEffect::CutCost: return DrawPowerCutCostEffect(*p_power);
    case PowerEffect::SetCommerceCost: return DrawPowerSetCommerceCostEffect(*p_power);
    }
}

void PowersView::DrawSpecialPower(const Power& p_power)
{
    if (p_power.ID() != UNDRAWN_POWER)
        AddCell().InitializePicto(ImageProxy::Instance()->GetSpecialImage(SpecialPicto(p_power.ID())), 1, Zone::Main);
}

// The elements are alternatives, set apart by separators. A stacked one takes a single cell with
// its amount written on it; others are repeated, so a value of 2 gives two cells without a number.
void PowersView::DrawPowerGetEffect(const Power& p_power)
{
    Line line = First;
    for (bool isAlternative = false; const Element element : p_power.DestElements())
    {
        // False on the first pass only, so no separator comes before the first element.
        if (std::exchange(isAlternative, true))
            AddToLine(m_separatorTemplate, line, 1);

        if (IsStackedElement(element))
        {
            PowerView& cell = AddCell();
            AddEventFlag(DrawGain(cell, element, p_power.Value(), Zone::Main), p_power);
            cell.SetRatioSize(GoesToNeighbour(p_power) ? 0.8f : 1);
            continue;
        }

        for (int copy = 0; copy < p_power.Value(); ++copy)
        {
            // From 5 copies on, the line breaks after the third: 5 become 3 and 2, while 4 stay
            // together.
            if (copy >= 3 && p_power.Value() >= 5)
                line = Second;
            PowerView& cell = AddCell(line);
            AddEventFlag(DrawMain(cell, element, 1), p_power);
            cell.SetRatioSize(GoesToNeighbour(p_power) ? 0.6f : 1);
        }
    }
}

void PowersView::DrawConditionalGain(const Power& p_power)
{
    const ListMode mode = p_power.CondMode();
    std::span<const PowerCondition> conditions;
    // Under another mode the span stays empty, and the gain is then drawn alone, without arrows.
    if (mode == ListMode::And || mode == ListMode::AndRepeat || mode == ListMode::MatchTarget)
        conditions = p_power.Conditions();

    // The last condition decides the arrows. The test for an empty span must come first, since
    // back() needs an element.
    ShowRange(conditions.empty() || conditions.back().IsChained() ? TG_Range::Self : conditions.back().Range());

    const Element gain = p_power.DestElements().front();
    for (const PowerCondition& condition : conditions)
    {
        PowerView& cell = AddCell();
        AddEventFlag(DrawCondition(cell, condition), p_power);
        // A sole condition carries the gain on its own cell. Several take a cell each and share
        // one gain on the second line, which Arrange tucks against the end of the first.
        if (conditions.size() == 1)
            DrawGain(cell, gain, p_power.Value(), GetPictoZone(gain, p_power.Value(), 2, condition.Type()));
    }
    if (conditions.size() != 1)
        DrawGain(AddCell(Second), gain, p_power.Value(), Zone::Main);
}

void PowersView::DrawPowerFreeCostEffect(const Power& p_power)
{
    PowerView& cell = AddCell();
    PictoView* subject =
        p_power.SrcElement() != Element::Undefined ? DrawMain(cell, p_power.SrcElement(), p_power.Value()) : nullptr;
    if (subject && p_power.Frequency() == PowerFrequency::OncePerAge)
        subject->AddFlag(ImageProxy::Instance()->GetSpecialImage(SpecialPicto::OncePerAge),
                         PictoView::FlagPosition::Right);
    // Drawn even without a subject, in which case the mark stands alone in the cell.
    cell.InitializePicto(ImageProxy::Instance()->GetSpecialImage(SpecialPicto::Free), 0, Zone::TopLeft);
}

void PowersView::DrawPlayCard(const Power& p_power)
{
    PowerView& cell = AddCell();
    if (p_power.DestElements().size() == 1)
        DrawMain(cell, p_power.DestElements().front(), p_power.Value());
}

void PowersView::DrawPowerClone(const Power& p_power)
{
    DrawMain(AddCell(), p_power.SrcElement(), p_power.Value());

    PowerView& cell = AddCell();
    for (const auto& [source, picture] : {std::pair{TG_Range::LeftNeighbour, SpecialPicto::LeftNeighbour},
                                          {TG_Range::RightNeighbour, SpecialPicto::RightNeighbour},
                                          {TG_Range::BothNeightbours, SpecialPicto::BothNeighbour}})
        if (p_power.Source() == source)
            cell.InitializePicto(ImageProxy::Instance()->GetSpecialImage(picture), 1, Zone::Main);
}

void PowersView::DrawPowerCutCostEffect(const Power& p_power)
{
    PowerView& cell = AddCell();
    if (p_power.SrcElement() != Element::Undefined)
        DrawMain(cell, p_power.SrcElement(), p_power.Value());

    // A single element shows the reduction as a negative number: a value of 1 is written -1, which
    // needs the show flag because counts below 2 are otherwise hidden. Coin and Resource together,
    // in either order, get the free mark instead.
    const std::vector<Element>& waived = p_power.DestElements();
    if (waived.size() == 1)
        cell.InitializePicto(ImageProxy::Instance()->GetElementImage(waived.front()), -p_power.Value(), Zone::TopLeft,
                             true);
    else if (std::ranges::is_permutation(waived, std::array{Element::Coin, Element::Resource}))
        cell.InitializePicto(ImageProxy::Instance()->GetSpecialImage(SpecialPicto::Free), 0, Zone::TopLeft);
}

void PowersView::DrawPowerSetCommerceCostEffect(const Power& p_power)
{
    // The price takes the first line: one cell with a number if stacked, otherwise one cell per
    // unit, so a price of 2 gives two pictures. The goods go on the second line.
    for (const Element price : p_power.DestElements())
    {
        if (IsStackedElement(price))
            DrawGain(AddCell(), price, p_power.Value(), Zone::Main);
        else
            for (int copy = 0; copy < p_power.Value(); ++copy)
                DrawMain(AddCell(), price, 1);
    }

    if (p_power.SrcElement() != Element::Undefined)
    {
        PowerView& goods = AddCell(Second);
        DrawMain(goods, p_power.SrcElement(), p_power.Value());
        goods.SetRatioSize(0.6f);
        goods.node().SetPivot(Align::Bottom);
    }
    ShowRange(p_power.Source());
}

Node& PowersView::AddToLine(const Template& p_template, Line p_line, int p_sortingOrder)
{
    auto& view =
        Instantiate<BaseSortingLayer>(p_template, *(p_line == First ? m_powersContainer : m_powersContainer_Line2));
    AddSortingLayerChild(&view, p_sortingOrder);
    // The order of drawing recorded here becomes the order from left to right in Arrange.
    m_drawings.back().lines[p_line].push_back(&view.node());
    return view.node();
}

PowerView& PowersView::AddCell(Line p_line)
{
    // The higher order keeps the second line on top, since Arrange can tuck its cell over the
    // first.
    return *AddToLine(m_powerTemplate, p_line, p_line == First ? 0 : 6).Get<PowerView>();
}

PictoView* PowersView::DrawGain(PowerView& p_cell, Element p_element, int p_value, PictoZone p_zone) const
{
    return p_cell.InitializePicto(ImageProxy::Instance()->GetElementImage(p_element), p_value, p_zone, true,
                                  GetColorTextForElement(p_element, p_zone));
}

void PowersView::ShowRange(TG_Range p_range)
{
    // One arrow view serves the whole list, and SetRange replaces what was lit before.
    LazyView(*this, m_powerRange, m_powerRangeTemplate, *m_powerRangeTransform, 10).SetRange(p_range);
    // This relies on the neighbour ranges standing together in TG_Range. Arrange leaves room for
    // the side arrows around the drawings marked here.
    m_drawings.back().ranged = p_range >= TG_Range::LeftNeighbour && p_range <= TG_Range::BothNeightboursAndSelf;
}

Color PowersView::GetColorTextForElement(Element p_element, PictoZone p_zone) const
{
    if (p_element == Element::Debt)
        return DEBT_COLOR;
    // White is kept for points in the main zone on a Blue or Black source, and SetTextColor
    // changes the outline with it. Debt stays red in every zone.
    const bool onDarkCard = m_elementSource == Element::Blue || m_elementSource == Element::Black;
    return p_element == Element::VictoryPoint && p_zone == Zone::Main && onDarkCard ? Color::White()
                                                                                    : PictoView::DefaultTextColor;
}

} // namespace tg
