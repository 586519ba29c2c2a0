/*
 * Keeps a pool of audio sources for each sound type, made from templates under a child node, and
 * plays a randomly picked idle one. Cleaning up empties the pools before it destroys the nodes
 * that were made for them.
 */
#include "ui/audio/FXManager.h"

#include "framework/utilities/Utils.h"
#include "ui/CosmeticRandom.h"
#include "ui/audio/AudioController.h"

namespace tg
{

void FXManager::Awake()
{
    m_SFXs.container = node().AddChild("SFX");
    m_UIFXs.container = node().AddChild("UIFX");
}

void FXManager::Pools::Play(int p_type)
{
    const AudioController* controller = AudioController::Instance();
    if (!controller || !controller->FXEnabled())
        return;

    std::vector<AudioSource*> idle;
    // A type that was never loaded gets an empty pool here, so nothing plays.
    for (AudioSource* source : byType[p_type])
        if (source && !source->IsPlaying())
            idle.push_back(source);
    if (!idle.empty())
        idle[CosmeticRandom::Index(idle.size())]->Play();
}

void FXManager::Pools::Load(const Template& p_template, int p_type)
{
    auto& pool = byType[p_type];
    pool.clear();
    for (const auto& component : Instantiate(p_template, *container).Components())
        if (auto* source = dynamic_cast<AudioSource*>(component.get()))
            pool.emplace_back(source);
}

void FXManager::Pools::CleanUp()
{
    byType.clear();
    TransformExtension::DestroyChildren(container);
}

} // namespace tg
