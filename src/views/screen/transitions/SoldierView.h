#pragma once

#include "match/setup/GameManager.h"

namespace tg
{

/// A figure that shows only when the match is set up for enough players.
class SoldierView final : public Component
{
public:
    int m_soldierNumber = 0;
    Ref<Node> m_soldier;

private:
    void OnEnable() override
    {
        GameManager::Instance()->OnPlayerNumberChange.Add(this, &SoldierView::Refresh);
        Refresh(GameManager::Instance()->PlayerNumber());
    }

    void OnDisable() override
    {
        if (GameManager::Instancied())
            GameManager::Instance()->OnPlayerNumberChange.Remove(this, &SoldierView::Refresh);
    }

    void Refresh(int p_playerNumber) { m_soldier->SetActive(p_playerNumber >= m_soldierNumber); }
};

} // namespace tg
