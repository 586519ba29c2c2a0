#pragma once

// All that a scene or template is built with, in one include.

#include "framework/Framework.h"
#include "platform/engine/draw/Mask.h"
#include "platform/engine/input/HitArea.h"
#include "platform/engine/layout/Fitters.h"
#include "platform/engine/layout/LayoutElement.h"
#include "scenes/kit/Controls.h"
#include "scenes/kit/Panels.h"
