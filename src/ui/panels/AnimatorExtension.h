#pragma once

#include "platform/engine/animation/Animator.h"

namespace tg::AnimatorExtension
{

/// Gets the hash of the state's full path.
using StateReachedDelegate = Delegate<int>;

/// False without an animator.
bool HasParameterOfType(const Animator* p_animator, NameHash p_name, AnimatorParameterType p_type);

/// Calls back once the layer's current state is that one, such as "Base Layer.Open", and has played to its end.
/// Looks at once, then at every end of frame:
///
///     StartRoutine(CallWhenStateReached(m_animator, {this, &View::HandleOpened}, ScreenManager::HashOpenState, 0));
Routine CallWhenStateReached(Ref<Animator> p_animator, StateReachedDelegate p_delegate, NameHash p_animPathHash,
                             int p_layerIndex = 0);

} // namespace tg::AnimatorExtension
