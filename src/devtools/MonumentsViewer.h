#pragma once

#include "platform/engine/scene/Node.h"

namespace tg
{

/// Pages through the Monuments beside the card viewer's cards: the steps of each face, one face a row.
class MonumentsViewer final : public Component
{
public:
    void ShowNextMonument();

    std::vector<Ref<Node>> m_faceRows;
    /// Of a `MonumentStepView`.
    Template m_stepTemplate;

private:
    void Start() override { ShowNextMonument(); }

    std::size_t m_nextIndex = 0;
};

} // namespace tg
