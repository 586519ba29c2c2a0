#pragma once

#include "platform/engine/draw/Image.h"
#include "ui/sorting/BaseSortingLayer.h"

namespace tg
{

class Text;

/// The discard pile's pictogram, and the number of cards in it.
class DiscardView final : public BaseSortingLayer
{
public:
    std::string text() const;
    void SetText(std::string p_text);
    SpritePtr sprite() const;
    void SetSprite(SpritePtr p_sprite);

    Ref<Image> m_discardImage;
    Ref<Text> m_discardText;
};

} // namespace tg
