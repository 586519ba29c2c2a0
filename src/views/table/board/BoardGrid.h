#pragma once

#include "platform/engine/layout/LayoutGroup.h"

namespace tg
{

/// A grid of mini cards, whose cells are as large as its rectangle allows and shrink rather than overflow.
class BoardGrid final : public GridLayoutGroup
{
public:
    void ArrangeChildren() override;

    /// There is room for this many columns of a fixed row count, or rows of a fixed column count, however few are used.
    int m_minLines = 1;
};

} // namespace tg
