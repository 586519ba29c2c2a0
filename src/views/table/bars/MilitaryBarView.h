#pragma once

#include "rules/model/Element.h"
#include "views/BasePlayerView.h"

namespace tg
{

class Image;
class LinearLayoutGroup;

/// One victory or defeat token.
class MilitaryPictoView final : public BaseSortingLayer
{
public:
    static constexpr int MinAgeToken = 1;
    static constexpr int MaxAgeToken = 3;
    static constexpr float ScaleAge1 = 0.8f;
    static constexpr float ScaleAge2 = 0.9f;
    static constexpr float ScaleAge3 = 1;

    void InitializeToken(Element p_element, int p_age);
    /// What a held token explains: the victories of its age, or the defeats.
    Element element() const { return m_element; }

    Ref<Image> m_spriteRenderer;

private:
    Element m_element = Element::Undefined;
};

/// A row of a player's victory tokens, the latest age first, or of the defeat tokens.
class MilitaryTokensView final : public BasePlayerView
{
public:
    Element tokenType() const { return m_tokenType; }
    /// `VictoryToken` or `DefeatToken`; anything else is ignored.
    void SetTokenType(Element p_type);

    Ref<LinearLayoutGroup> m_layoutGroup;
    Template m_militaryPictoTemplate;

private:
    void RegisterView() override;
    void UpdateTokens();
    void AddTokens(int p_count, int p_age);

    Element m_tokenType = Element::VictoryToken;
};

/// The two rows side by side.
class MilitaryBarView final : public BasePlayerView
{
public:
    MilitaryTokensView* victoryTokensView() const { return m_victoryTokensView; }
    MilitaryTokensView* defeatTokensView() const { return m_defeatTokensView; }

    Ref<Node> m_victoryTransform;
    Ref<Node> m_defeatTransform;
    Template m_tokensTemplate;

private:
    void InitializeView() override;

    Ref<MilitaryTokensView> m_victoryTokensView;
    Ref<MilitaryTokensView> m_defeatTokensView;
};

} // namespace tg
