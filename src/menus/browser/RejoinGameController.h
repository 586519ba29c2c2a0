#pragma once

#include "framework/Framework.h"

namespace tg
{

class Animator;
class ScreenManager;
class Slider;

/// Offers the way back into the match that the user dropped out of. Once the offer has been on show for
/// `DESERTEUR_TIME_SEC`, the match is given up.
class RejoinGameController final : public Component
{
public:
    static constexpr const char* TAG = "RejoinGameController";
    static constexpr float DESERTEUR_TIME_SEC = 180;

    /// False erases the record of the match.
    void CanJoinMatch(bool p_state);
    void RejoinMatch();
    /// Asks whether the match still exists. Without an answer the offer stands.
    void FindMatch();

    Ref<ScreenManager> m_screenManager;
    Ref<Animator> m_reconnectToGamePanel;
    /// May be absent.
    Ref<Animator> m_findGamePanel;
    Ref<Slider> m_sliderDeserteur;

private:
    void OnEnable() override;
    void Update() override;

    bool m_canJoinMatch = false;
};

/// What can be done about the match that was left, as targets for buttons.
class LeavedGameController final : public Component
{
public:
    void RejoinGame();
    void SurrendGame();
};

} // namespace tg
