#pragma once

#include "platform/engine/scene/Component.h"

namespace tg
{

class CardView;
class HorizontalCardView;
class MiniCardView;
struct Card;

/// A slot of the card viewer: one card, in whichever views the slot has.
class CardInitializer_v2 final : public Component
{
public:
    /// Null leaves the views as they are.
    void InitCard(const Card* p_card);
    /// 0 for none.
    int CurrentCardID() const { return m_CurrentCardID; }

    Ref<CardView> m_cardView;
    Ref<MiniCardView> m_miniCardView;
    Ref<HorizontalCardView> m_horizontalCardView;

private:
    int m_CurrentCardID = 100;
};

/// Pages through the rules database in the slots of its scene. After the last card comes the first.
class CardsParser_v2 final : public Component
{
public:
    void ShowCards();
    void ShowNextCards();

private:
    void Awake() override;
    void Start() override { ShowCards(); }

    std::vector<Ref<CardInitializer_v2>> m_cardsViewer;
    std::size_t m_currentIndex = 0;
};

} // namespace tg
