#include "menus/home/HomeView.h"

#include "framework/utilities/IListExtensions.h"
#include "platform/engine/draw/Screen.h"

#include <cmath>

namespace tg
{

void HomeView::OnEnable()
{
    IListExtensions::Shuffle(m_travelings);
    if (!m_travelings.empty())
        Swap();
}

void HomeView::UnloadImages()
{
    m_foregroundImage = m_backgroundImage = nullptr;
    m_isFading = false;
    ImageProxy::UnloadUnusedAssets();
}

void HomeView::Update()
{
    if (!m_foregroundImage)
        return;
    if (m_isFading)
        Fade();
    Travel();
}

void HomeView::Swap()
{
    if (m_currentTravIndex)
        ImageProxy::UnloadUnusedAssets();
    m_currentTravIndex = m_currentTravIndex ? (*m_currentTravIndex + 1) % m_travelings.size() : 0;

    if (m_foregroundImage)
        std::swap(m_foregroundImage, m_backgroundImage);
    else
    {
        m_foregroundImage = m_image1;
        m_backgroundImage = m_image2;
        m_image1->m_color = Color::White();
        m_image2->m_color = Color::White().WithAlpha(0);
    }

    const TravelingImage& traveling = m_travelings[*m_currentTravIndex];
    m_foregroundImage->m_sprite = traveling.sprite();
    m_foregroundImage->node().Anchors(traveling.m_originAnchors.min, traveling.m_originAnchors.max);
    m_elapsedTravelingTime = 0;
}

void HomeView::Travel()
{
    m_elapsedTravelingTime += Time::DeltaTime();
    const Rect& from = m_travelings[*m_currentTravIndex].m_originAnchors;
    const Rect& to = m_travelings[*m_currentTravIndex].m_destAnchors;
    // The picture moves a few pixels a second, and each move fills the whole screen anew. It moves by a whole pixel at
    // least, and a few times a second at most: so slow a drift looks the same, and the frames in between are not drawn
    // at all.
    constexpr float SHORTEST_STEP = 0.2f;
    const Vec2 parent = m_foregroundImage->node().Parent()->Size() * Screen::PixelsPerUnit();
    const float pixels =
        std::max({std::abs(to.min.x - from.min.x) * parent.x, std::abs(to.max.x - from.max.x) * parent.x,
                  std::abs(to.min.y - from.min.y) * parent.y, std::abs(to.max.y - from.max.y) * parent.y, 1.f});
    const float steps = std::max(1.f, std::min(pixels, std::floor(m_travelingDuration / SHORTEST_STEP)));
    // The pass ends on the time itself: the rounded progress only reaches 1 when the distance is a whole number of
    // steps.
    const bool arrived = m_elapsedTravelingTime >= m_travelingDuration;
    const float progress = arrived ? 1 : std::floor(m_elapsedTravelingTime / m_travelingDuration * steps) / steps;
    m_foregroundImage->node().Anchors(Lerp(from.min, to.min, progress), Lerp(from.max, to.max, progress));
    if (arrived)
    {
        m_elapsedTravelingTime = 0;
        Fade();
    }
}

void HomeView::Fade()
{
    if (m_isFading)
        m_elapsedFadeTime += Time::DeltaTime();
    else
    {
        Swap();
        m_elapsedFadeTime = 0;
    }
    m_isFading = m_elapsedFadeTime < m_fadeDuration;
    // In steps too small to see, about ten a second, which spares the frames in between.
    constexpr float STEPS = 16;
    const float progress = m_isFading ? std::floor(m_elapsedFadeTime / m_fadeDuration * STEPS) / STEPS : 1;
    m_backgroundImage->m_color = Color::White().WithAlpha(1 - progress);
    m_foregroundImage->m_color = Color::White().WithAlpha(progress);
}

} // namespace tg
