#pragma once

#include "platform/engine/draw/Sprite.h"
#include "ui/sorting/BaseSortingLayer.h"

namespace tg
{

class HandController;
class Image;
class Text;

/// The bubble of a lesson: a text, a picture above or below it, and a hint to tap.
class DidactitielPopupView final : public BaseSortingLayer
{
public:
    std::string message() const;
    void SetMessage(std::string p_message);
    /// A null picture gives up its room.
    void SetTopSprite(SpritePtr p_sprite);
    void SetBottomSprite(SpritePtr p_sprite);

    bool ClickToContinue() const { return m_clickToContinue && m_clickToContinue->IsActiveSelf(); }
    void SetClickToContinue(bool p_value);
    /// Takes the place of an earlier request. The delay runs while the bubble is inactive too, and ends with it.
    void SetClickToContinue(bool p_value, float p_delay);

    void SendBubbleClick() { OnBubbleClick.Raise(); }

    Event<> OnBubbleClick;

    Ref<Text> m_text;
    Ref<Image> m_topSprite;
    Ref<Node> m_topSpriteObject;
    Ref<Image> m_bottomSprite;
    Ref<Node> m_bottomSpriteObject;
    Ref<Node> m_clickToContinue;

private:
    void ApplyRequestedHint() { SetClickToContinue(m_requestedHint); }

    bool m_requestedHint = false;
};

/// Has the hand tap on this node for as long as it is shown.
class ClickToContinueView final : public Component
{
public:
    Ref<HandController> m_handController;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace tg
