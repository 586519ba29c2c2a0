#pragma once

#include "ui/audio/SceneAudio.h"

/// Each gives a scene its music and all the sound effects.
namespace tg::SceneSound
{

/// The music carries on from one menu scene to the next.
SceneAudio& ForMenu(Node& p_root);
SceneAudio& ForMatch(Node& p_root);

} // namespace tg::SceneSound
