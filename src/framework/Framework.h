#pragma once

// What nearly every component needs, in one include.

#include "framework/Singleton.h"
#include "framework/trace/Trace.h"
#include "platform/engine/Engine.h"
#include "platform/engine/core/Color.h"
#include "platform/engine/core/Format.h"
#include "platform/engine/core/Resources.h"
#include "platform/engine/core/Strings.h"

namespace tg
{

/// Base of the framework's own components.
class BFBehaviour : public Component
{
};

/// Base of the framework's own data assets.
struct BFDataAsset : DataAsset
{
};

} // namespace tg
