#pragma once

#include "ui/sorting/BaseSortingLayer.h"

namespace tg
{

class Animator;

/// Takes the place of the conflicts for a player who holds a diplomacy token.
class PeaceView final : public BaseSortingLayer
{
public:
    void Show();
    void Hide();

    Event<> OnPeaceViewShowed;

    Ref<Animator> m_animator;
};

} // namespace tg
