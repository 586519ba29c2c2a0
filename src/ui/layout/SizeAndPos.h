#pragma once

#include "platform/engine/draw/Visual.h"
#include "platform/engine/scene/Node.h"

namespace tg
{

/// Knows the canvas against which its node's size and position are to be read.
class SizeAndPos final : public Component
{
public:
    /// The outermost one, if there is any.
    Ref<Canvas> ParentCanvas;

private:
    void Awake() override
    {
        for (const Node* above = &node(); above; above = above->Parent())
            if (Canvas* canvas = above->Get<Canvas>())
                ParentCanvas = canvas;
    }
};

} // namespace tg
