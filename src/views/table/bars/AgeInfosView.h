#pragma once

#include "views/BasePlayerView.h"

namespace tg
{

class DiscardView;
class FontSwitcher;
class Image;

/// The name of the age, and the way the hands pass in it.
class CurrentAgeView final : public BasePlayerView
{
public:
    Ref<FontSwitcher> m_ageText;
    Ref<Image> m_rotationImage;

private:
    void RegisterView() override;
    void UpdateAgeView();
};

/// The age's banner, with the size of the discard pile.
class AgeInfosView final : public BasePlayerView
{
public:
    /// Made on first use.
    DiscardView& discardView();
    CurrentAgeView& currentAgeView() const { return *m_currentAgeView; }

    Ref<Image> m_ageBackground;
    Ref<Node> m_discardTransform;
    Template m_discardTemplate;
    Ref<CurrentAgeView> m_currentAgeView;

private:
    void InitializeView() override;
    void RegisterView() override;
    void UpdateBanner();
    void UpdateDiscard();

    Ref<DiscardView> m_discardView;
};

} // namespace tg
