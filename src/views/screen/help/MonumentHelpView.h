#pragma once

#include "platform/engine/draw/Sprite.h"
#include "rules/model/Element.h"
#include "ui/sorting/BaseSortingLayer.h"

namespace tg
{

class CostView;
class Image;
class MonumentStepView;
class PowersView;
class Text;
struct MonumentStep;
struct Power;

/// What the pop-up's two Monument previews share: the picture and the name.
class MonumentHelpView : public BaseSortingLayer
{
public:
    const std::string& text() const;
    /// The name's plate hides when there is no name.
    void SetText(std::string p_name);
    SpritePtr sprite() const;
    void SetSprite(SpritePtr p_sprite);

    Ref<Text> m_monumentName;
    Ref<Image> m_spriteRenderer;

protected:
    /// Clear of the picture, the plates and the name.
    static constexpr int PARTS_ORDER = 3;
};

class MonumentStepHelpView final : public MonumentHelpView
{
public:
    const MonumentStep* monumentStep();
    void SetMonumentStep(const MonumentStep& p_step);
    MonumentStepView& monumentStepView();
    CostView& costView();

    Template m_monumentStepTemplate;
    Ref<Node> m_monumentStepTransform;
    Template m_costViewTemplate;
    Ref<Node> m_costViewTransform;

private:
    Ref<MonumentStepView> m_monumentStepView;
    Ref<CostView> m_costView;
};

class MonumentPowersHelpView final : public MonumentHelpView
{
public:
    void InitializePowers(std::span<const Power* const> p_powers, Element p_elementSource);
    std::span<const Power* const> powers() const;
    PowersView& monumentPowersView();

    Template m_monumentPowersTemplate;
    Ref<Node> m_monumentPowersTransform;

private:
    Ref<PowersView> m_monumentPowersView;
};

} // namespace tg
