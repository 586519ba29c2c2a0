#pragma once

#include "platform/engine/draw/Image.h"
#include "ui/pictures/ImageProxy.h"

namespace tg
{

/// A Monument's picture, which can be cut out along the Monument's own outline.
class MonumentIllustrationView final : public Component
{
public:
    /// -1 until it is set.
    int Monument() const { return m_monument.value_or(-1); }
    void SetMonument(int p_id);

    bool hasSelfMask() const { return m_hasSelfMask; }
    void SetHasSelfMask(bool p_masked);
    void AddSelfMask() { SetHasSelfMask(true); }

    /// Else the first image on or below the node.
    Ref<Image> m_spriteRenderer;
    ImageProxy::MonumentIllustrationType m_monumentIllustrationType = ImageProxy::MonumentIllustrationType::Full;

private:
    Image* spriteRenderer();
    void UpdateMask();

    std::optional<int> m_monument;
    bool m_hasSelfMask = false;
};

} // namespace tg
