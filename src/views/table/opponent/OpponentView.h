#pragma once

#include "views/BasePlayerView.h"

namespace tg
{

class GestureRecognizer;
class HitArea;
class Image;
class InfoBarView;
class LastActionBarView;
class OpponentBoardView;
class SmartBarView;
class Text;

/// Another player's summary in the band at the top of the screen. A swipe down drops the whole board below it.
class OpponentView final : public BasePlayerView
{
public:
    /// Makes the bars that this kind of screen has room for.
    void InitView();

    /// Without `p_force`, these two obey `m_enableOpponentBoard`.
    void OpenOpponentBoard(bool p_force);
    void CloseOpponentBoard(bool p_force);
    /// The strips that the open board covers; see `ScreenParts`.
    std::uint64_t screenParts() const { return m_screenParts; }
    OpponentBoardView& boardView() const { return *m_BoardView; }

    /// Each is made on first use.
    InfoBarView& infoBarView();
    SmartBarView& smartBarView();
    LastActionBarView& lastActionBarView();

    Event<OpponentView&> OnBoardWillOpen;
    Event<bool /*open*/> OnBoardOpen;

    /// From 1, on the left.
    int m_opponentOrder = 0;
    bool m_enableOpponentBoard = true;

    Ref<Text> m_name;
    Ref<Image> m_background;
    Ref<HitArea> m_collider;
    Ref<Node> m_infoBarTransform;
    Ref<Node> m_smartBarTransform;
    Ref<Node> m_lastActionBarTransform;
    /// Inactive while closed.
    Ref<OpponentBoardView> m_BoardView;
    Template m_infoBarTemplate;
    Template m_smartBarTemplate;
    Template m_lastActionBarTemplate;

private:
    void InitializeSortingLayerChildren() override;
    void OnEnable() override;
    void OnDisable() override;
    void InitializeView() override { InitPlayer(); }
    void OnPlayerChanged() override;
    void RegisterView() override;
    void UnregisterView() override;

    void InitPlayer();
    void UpdateName();
    void HandleMonumentChanged(int p_monumentID);
    void HandleSwipe(const GestureRecognizer& p_gesture);
    void ShowBoard(bool p_open);

    std::uint64_t m_screenParts = 0;
    Ref<InfoBarView> m_infoBarView;
    Ref<SmartBarView> m_smartBarView;
    Ref<LastActionBarView> m_lastActionBarView;
};

} // namespace tg
