#pragma once

#include "platform/engine/draw/Sprite.h"
#include "rules/model/Enums.h"
#include "rules/state/WarResult.h"
#include "views/BasePlayerView.h"

namespace tg
{

class Animator;
class ElementCountView;
class FontSwitcher;
class Image;
class Text;

/// Makes a counter show a player's standing in a war: the diplomacy token if there is one, else the shields.
void ShowWarStanding(ElementCountView& p_counter, const SnapWarTokens& p_snapshot);

/// The card of one conflict. Its player is the opponent, or none when there is nobody to fight on its side.
class WarOpponentView final : public BasePlayerView
{
public:
    void ShowOpponent();
    void HideOpponent();
    /// Closes, and opens again with whichever player it has by then.
    void SwapOpponent();
    void ShowResult(const SnapWarTokens& p_local);
    /// The opponent passes the defeat on to the local player.
    void ShowOrmelda();

    /// Made on first use.
    ElementCountView& elementCountView();

    /// For the card's clips.
    void PlayFXShield();
    void PlayFXToken();

    Event<WarOpponentView&> OnOpponentSet;
    Event<WarOpponentView&> OnResultShown;
    Event<WarOpponentView&> OnOrmeldaShown;

    /// Of the last conflict shown, for the local player.
    WarResultType WarResult = WarResultType::IMPOSSIBLE;

    /// A panel, with the flags "ShowResult" and "Ormelda" on the layers "Result" and "Ormelda".
    Ref<Animator> m_animator;
    Ref<Text> m_opponentName;
    Ref<Image> m_opponentMonumentRenderer;
    Template m_elementCountTemplate;
    Ref<Node> m_elementCountTransform;
    Ref<Image> m_militaryResultToken;
    Ref<Text> m_txtMonumentName;
    Ref<FontSwitcher> m_fswWarStatus;
    /// What a tutorial lifts above its overlay.
    Ref<BaseSortingLayer> m_tokenSortingLayer;
    Ref<BaseSortingLayer> m_textResultSortingLayer;

private:
    void UpdateOpponentInfos();
    void SetResultToken(SpritePtr p_sprite);
    void Play(const char* p_flag, bool p_value, const char* p_layer, const char* p_state, Delegate<int> p_then);

    bool m_isSwapping = false;
    Ref<ElementCountView> m_elementCountView;
};

} // namespace tg
