/*
 * Draws a player's war tokens as two rows made from one template, told apart by their token type.
 * A row does not track single tokens: on each war token update it destroys its pictograms and
 * builds them again from the player's counts. Each new pictogram then picks its sprite, scale and
 * explained element from the type and age it is given.
 */
#include "views/table/bars/MilitaryBarView.h"

#include "platform/engine/draw/Image.h"
#include "platform/engine/layout/LayoutGroup.h"
#include "rules/state/TG_Player.h"
#include "ui/pictures/ImageProxy.h"

namespace tg
{

void MilitaryPictoView::InitializeToken(Element p_element, int p_age)
{
    if (p_element == Element::VictoryToken)
    {
        m_spriteRenderer->m_sprite = ImageProxy::Instance()->GetVictoryTokenSpriteByAge(AgeType(p_age));
        if (p_age >= MinAgeToken && p_age <= MaxAgeToken)
        {
            node().SetScale(std::array{ScaleAge1, ScaleAge2, ScaleAge3}[std::size_t(p_age - MinAgeToken)]);
            // Counts on the three age elements having consecutive values: age 2 gives
            // VictoryToken_Age1 + 1, and the scale at index 1, which is 0.9. An age outside 1 to 3
            // keeps the general element and the scale it had.
            m_element = Element(ToInt(Element::VictoryToken_Age1) + p_age - MinAgeToken);
        }
        else
            m_element = Element::VictoryToken;
    }
    else if (p_element == Element::DefeatToken)
    {
        m_element = p_element;
        m_spriteRenderer->m_sprite = ImageProxy::Instance()->GetElementImage(p_element);
        node().SetScale(1);
    }
}

void MilitaryTokensView::SetTokenType(Element p_type)
{
    // Setting the type that the row already has redraws nothing. As rows start as VictoryToken,
    // the victory row gets its first tokens from RegisterView.
    if ((p_type == Element::VictoryToken || p_type == Element::DefeatToken) &&
        std::exchange(m_tokenType, p_type) != p_type)
        UpdateTokens();
}

void MilitaryTokensView::RegisterView()
{
    UpdateTokens();
    RedrawOn(ActionView::UPDATE_WAR_TOKEN, [this] { UpdateTokens(); });
}

void MilitaryTokensView::UpdateTokens()
{
    // Clearing comes before the player check, so a row without a player ends up empty. The removal
    // from the sorting layer matches the addition in AddTokens.
    for (Node* token : m_layoutGroup->node().Children())
    {
        RemoveSortingLayerChild(token->Get<MilitaryPictoView>());
        token->Destroy();
    }
    if (!player())
        return;
    if (m_tokenType == Element::DefeatToken)
    {
        m_layoutGroup->SetAlignment(Align::BottomRight);
        // Defeats are not told apart by age, and InitializeToken ignores the 0 for them.
        AddTokens(player()->DefeatToken(), 0);
    }
    else
    {
        m_layoutGroup->SetAlignment(Align::BottomLeft);
        // The order of these calls is the order of the children in the row.
        AddTokens(player()->WarVictoryToken_AgeIII(), 3);
        AddTokens(player()->WarVictoryToken_AgeII(), 2);
        AddTokens(player()->WarVictoryToken_AgeI(), 1);
    }
}

void MilitaryTokensView::AddTokens(int p_count, int p_age)
{
    for (int index = 0; index < p_count; ++index)
    {
        auto& token = Instantiate<MilitaryPictoView>(m_militaryPictoTemplate, m_layoutGroup->node());
        AddSortingLayerChild(&token, 0);
        token.InitializeToken(m_tokenType, p_age);
    }
}

void MilitaryBarView::InitializeView()
{
    LazySubView(m_victoryTokensView, m_tokensTemplate, *m_victoryTransform).SetTokenType(Element::VictoryToken);
    LazySubView(m_defeatTokensView, m_tokensTemplate, *m_defeatTransform).SetTokenType(Element::DefeatToken);
}

} // namespace tg
