#pragma once

#include "platform/engine/layout/LayoutGroup.h"

namespace tg
{

/// Sizes the cells of its node's grid so that the fixed number of columns or rows fills the node.
class AutoCellSize final : public Component
{
public:
    explicit AutoCellSize(float p_ratio = 1, float p_spacing = 0) : m_ratio(p_ratio), m_spacing(p_spacing) {}

    /// A cell's width over its height.
    float m_ratio;
    /// In percent of the side that is filled.
    float m_spacing;

private:
    void Awake() override;
    void LateUpdate() override;

    Ref<GridLayoutGroup> m_gridLayout;
};

} // namespace tg
