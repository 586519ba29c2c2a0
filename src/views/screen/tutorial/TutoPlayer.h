#pragma once

#include "framework/Framework.h"
#include "rules/model/PlayerAction.h"
#include "views/screen/tutorial/TutoScript.h"

namespace tg
{

class TG_Player;

/// Plays the seat on its node from a script, as a person would. It answers card choices and Chieftain picks only.
class TutoPlayer final : public Component
{
public:
    void InitActions(std::vector<TutoPlayerAction> p_actions) { m_actions = std::move(p_actions); }
    /// The learner's seat plays nothing, and only keeps track of what comes next.
    void SetPassive(bool p_passive) { m_passive = p_passive; }

    /// 0 and `NONE` once the script is over.
    int NextCardToPlay() const { return NextAction().CardID; }
    CardActionType NextActionToPlay() const { return NextAction().Type; }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    TutoPlayerAction NextAction() const { return m_actions.empty() ? TutoPlayerAction{} : m_actions.front(); }
    void AutoPlay(PlayerActionEvent p_decision);
    void AutoplaySetCardAction(TutoPlayerAction p_action);
    void AutoplayPickHeroAction(TutoPlayerAction p_action);
    void OnPlayerActionDone(const PlayerAction& p_done);

    Ref<TG_Player> m_player;
    std::vector<TutoPlayerAction> m_actions;
    bool m_passive = false;
};

} // namespace tg
