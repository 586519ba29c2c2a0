#pragma once

#include "platform/engine/draw/Sprite.h"
#include "rules/model/Element.h"
#include "rules/model/Enums.h"
#include "views/screen/tutorial/MovedView.h"
#include "views/screen/tutorial/TutoScript.h"

namespace tg
{

class CardView;
class DidactitielPopupView;
class GameView;
class HandController;
class MiniCardView;
class MonumentBarView;
class NeighbourBoardView;
class OpponentView;
class PlayerScoreView_NEW;
class PlayerView;
class TutoPlayer;

/// What a lesson draws over the table: a shade, a bubble, and the views it lifts above the shade. Even while inactive
/// it guides the pointing hand, and decides which cards may be dragged and where.
class DidactitielView final : public BaseSortingLayer
{
public:
    TG_NESTED_ENUM(HighlightType, Simple, Flashing, Click, LongPress, SlideDown, SlideUp, PlayCard, PlayMonument,
                   DiscardCard, PaymentChoice);
    TG_NESTED_ENUM(CardsInteractionMode, None, OnlyOne, All);
    using Views = std::vector<BaseSortingLayer*>;

    /// The scene's first, unless one was set.
    GameView& gameView();
    void SetGameView(GameView& p_view);
    PlayerView& playerView();
    DidactitielPopupView& messagePopupView();
    bool backgroundEnabled() const { return m_background && m_background->IsActiveSelf(); }
    void SetBackgroundEnabled(bool p_enabled);

    // The bubble

    void SetMessage(std::string p_message, bool p_clickToContinue, TutoPosition p_position, SpritePtr p_image);
    /// At the `Score` position, with these views in the preview area.
    void SetMessage(std::string p_message, bool p_clickToContinue, const Views& p_objects);
    void HideMessage();
    void RemovePreviews();
    /// A tap on the shade counts as one on the bubble, unless it ends a look at the help.
    void SendBackgroundClick();

    // Lifting. A null view, or one already lifted, is passed over.

    void MoveFront(BaseSortingLayer* p_view, HighlightType p_type);
    template <class View> void MoveFront(const std::vector<View*>& p_objects, HighlightType p_type)
    {
        for (View* view : p_objects)
            MoveFront(view, p_type);
    }
    void RestoreAll();
    void EnlightCardInhand(int p_cardID, HighlightType p_type);
    void EnlightCardsInHandByColor(Element p_color);
    void MoveScoreThemeFront(ScoreTheme p_theme);

    void ExecuteUIAction(TutoAction p_action);
    void EnableSmartBars() { SetSmartBarsInteractable(true); }
    void DisableSmartBars() { SetSmartBarsInteractable(false); }

    // The table (DidactitielView.Table.cpp)

    CardView* GetNextCardViewToPlayInHand();
    OpponentView* GetOpponentView(int p_playerOrder);
    Views GetNoNeighbourOpponentsViews();
    Views GetOpponentsMonumentsViews();
    Views GetOpponentsSmartbarsViews();
    Views GetOpponentsLastActionssViews();
    Views GetOpponentsGoldCountViews();
    Views GetOpponentsBoardViews();
    std::vector<NeighbourBoardView*> GetNeighboursBoardViews();
    Views GetNeighboursBoardResourcesViews() { return NeighboursCards({Element::Brown, Element::Grey}); }
    Views GetNeighboursBoardRedCardsViews() { return NeighboursCards({Element::Red}); }

    Event<> OnClick;
    bool m_clickEnabled = true;

    Ref<Node> m_background;
    Template m_messagePopupTemplate;
    Ref<Node> m_MsgPosCenterTransfrom, m_MsgPosTopTransfrom, m_MsgPosBottomTransfrom, m_MsgPosScoreTransfrom;
    Ref<Node> m_previewsTransfrom;
    // These two are set by the `TutoController`.
    Ref<HandController> m_tutoHand;
    Ref<PlayerScoreView_NEW> m_playerScoreView;

private:
    struct CurrentHighlight
    {
        HighlightType hightLightType{};
        Ref<BaseSortingLayer> originView;
        Ref<BaseSortingLayer> destView;
    };

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void LeavePlayerView();

    // DidactitielView.Guidance.cpp
    void HandleRemoteCardViewSetting(CardView& p_cardView);
    void setupUIforActionType(CardActionType p_type);
    void unlockUI() { OpenDropZones(true, true, true); }
    void OpenDropZones(bool p_board, bool p_monument, bool p_discard);
    void SetInteractionMode(CardsInteractionMode p_mode);
    void ShowGesture(HighlightType p_type, BaseSortingLayer* p_origin, BaseSortingLayer* p_destination);
    void UpdateTutoHandState(const CurrentHighlight& p_highlight);
    void LaunchPendingGesture();
    void StopHand();
    void HandleStartDragEvent();
    void HandleStopDragEvent();
    void HandleOpenPlayerChoices();
    void HandleCancelPlayerChoices();
    void HandleOpenValidationPanel();
    void HandleCloseValidationPanel();

    // DidactitielView.Actions.cpp: each does the actions of its kind, and ignores the others.
    void LiftOwn(TutoAction p_action);
    void LiftOthers(TutoAction p_action);
    void LiftResults(TutoAction p_action);
    void SwitchPart(TutoAction p_action);
    void Mime(TutoAction p_action);

    // DidactitielView.Table.cpp
    TutoPlayer* Learner();
    Views OfEachOpponent(BaseSortingLayer* (*p_part)(OpponentView&));
    Views NeighboursCards(std::initializer_list<Element> p_colors);
    void SetSmartBarsInteractable(bool p_interactable);

    Ref<GameView> m_gameView;
    Ref<PlayerView> m_playerView;
    Ref<DidactitielPopupView> m_messagePopup;
    std::vector<MovedView> m_LightedObjects;

    bool m_freeMode = false;
    CardsInteractionMode m_interactMode = CardsInteractionMode::OnlyOne;
    std::optional<CurrentHighlight> m_currentHighLight;
    /// The gesture that the hand is about to start.
    CurrentHighlight m_pendingGesture;
    /// The hand does not start again after a drag.
    bool m_locktutoHand = false;
};

/// Marks the overlay as not clickable while a help pop-up shows.
class HelpDisableClickEvent final : public Component
{
public:
    /// The one on this node by default.
    Ref<DidactitielView> m_didactitielView;

private:
    void Start() override;
    void OnDestroy() override;
};

} // namespace tg
