#pragma once

#include "views/BasePlayerView.h"

namespace tg
{

class AvatarView;
class FontSwitcher;
class Image;
class Text;

/// One seat of the lobby: who sits there, with which Monument, and whether they are ready.
class PlayerLobbyView final : public BasePlayerView
{
public:
    /// Where the seat is, seen from the local player's.
    TG_NESTED_ENUM(ViewMode, Left, Center, Right);

    void OnClickPlayer();
    /// The shadow falls on the edge nearest to the local player.
    void SetSideMode(ViewMode p_mode);

    Event<TG_Player&> OnClickPlayerLobbyView;

    Ref<Text> m_textPlayerName;
    Ref<Text> m_textMonumentName;
    /// Grey until the player is ready.
    Ref<Image> m_monumentSprite;
    Ref<Text> m_textMonumentFace;
    Ref<FontSwitcher> m_textlobbyStatus;
    Color m_readyColor;
    Color m_notReadyColor;
    Ref<Node> m_hostMark;
    /// Picks out the local player's own seat.
    Ref<Node> m_localMark;
    Template m_avatarTemplate;
    Ref<Node> m_avatarParent;
    Ref<Node> m_avatarAndHostIco;
    Ref<Node> m_shadowContent;
    Ref<Image> m_shadow;

private:
    void InitializeView() override;
    void RegisterView() override;
    void UnregisterView() override;
    void Refresh();

    Ref<AvatarView> m_avatarView;
};

} // namespace tg
