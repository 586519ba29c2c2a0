/*
 * Alternates two images: the foreground one travels between its anchors, and at the end of the
 * pass Swap exchanges their roles and Fade blends the new one in.
 */
#pragma once

#include "platform/engine/draw/Image.h"
#include "ui/effects/TravelingImage.h"

namespace tg
{

/// The home screen's backdrop: Monuments glide past, each fading into the next.
class HomeView final : public Component
{
public:
    void UnloadImages();

    float m_travelingDuration = 14;
    float m_fadeDuration = 1.5f;
    std::vector<TravelingImage> m_travelings;
    Ref<Image> m_image1;
    Ref<Image> m_image2;

private:
    void OnEnable() override;
    void OnDisable() override { UnloadImages(); }
    void Update() override;

    void Swap();
    void Travel();
    void Fade();

    // Empty until the first Swap; it survives UnloadImages, so re-enabling goes on to the next
    // index.
    std::optional<std::size_t> m_currentTravIndex;
    Ref<Image> m_foregroundImage;
    Ref<Image> m_backgroundImage;
    float m_elapsedTravelingTime = 0;
    float m_elapsedFadeTime = 0;
    bool m_isFading = false;
};

} // namespace tg
