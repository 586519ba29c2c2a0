/*
 * Provides a type check on animator parameters and a routine that polls one layer, once a frame,
 * until a given state has ended.
 */
#include "ui/panels/AnimatorExtension.h"

namespace tg::AnimatorExtension
{

bool HasParameterOfType(const Animator* p_animator, NameHash p_name, AnimatorParameterType p_type)
{
    return p_animator && p_animator->Parameters().TypeOf(p_name) == p_type;
}

Routine CallWhenStateReached(Ref<Animator> p_animator, StateReachedDelegate p_delegate, NameHash p_animPathHash,
                             int p_layerIndex)
{
    // The reference is tested again after each wait; once it is null, the routine ends without
    // calling back. A disabled animator only prolongs the wait.
    while (p_animator)
    {
        const AnimatorStateInfo state = p_animator->CurrentState(p_layerIndex);
        if (p_animator->IsActiveAndEnabled() && state.fullPathHash == p_animPathHash.value && state.HasEnded())
        {
            p_delegate(state.fullPathHash);
            break;
        }
        co_await EndOfFrame{};
    }
}

} // namespace tg::AnimatorExtension
