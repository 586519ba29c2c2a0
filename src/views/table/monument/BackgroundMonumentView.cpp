/*
 * Puts the full illustration of the player's Monument on an image and follows changes to it while
 * registered. The view enters itself in `s_instance` when initialized, so other code can reach it
 * through `Instance` and switch its visibility.
 */
#include "views/table/monument/BackgroundMonumentView.h"

#include "platform/engine/Engine.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/draw/Image.h"
#include "rules/state/TG_Player.h"
#include "ui/pictures/ImageProxy.h"

namespace tg
{

namespace
{

PerEngine<Ref<BackgroundMonumentView>> s_instance;

} // namespace

BackgroundMonumentView* BackgroundMonumentView::Instance() { return *s_instance; }

void BackgroundMonumentView::SetMonumentVisible(bool p_visible) { m_animator->SetBool("visible", p_visible); }

void BackgroundMonumentView::InitializeView() { *s_instance = this; }

void BackgroundMonumentView::RegisterView()
{
    // The event tells only of later changes, so the present Monument is drawn first.
    HandleOnMonumentChanged(player()->MonumentID());
    SetMonumentVisible(true);
    player()->OnMonumentChanged.Add(this, &BackgroundMonumentView::HandleOnMonumentChanged);
}

void BackgroundMonumentView::UnregisterView()
{
    player()->OnMonumentChanged.Remove(this, &BackgroundMonumentView::HandleOnMonumentChanged);
}

void BackgroundMonumentView::HandleOnMonumentChanged(int p_monumentID)
{
    m_backgroundMonument->m_sprite =
        ImageProxy::Instance()->GetMonumentIllustration(p_monumentID, ImageProxy::MonumentIllustrationType::Full);
}

} // namespace tg
