#pragma once

#include "platform/engine/core/Enum.h"

namespace tg
{

/// A lower value is more severe.
TG_ENUM(LogLevel, Off, Fatal, Error, Warning, Info, Debug, Trace);

/// The optional fields of a log file line.
TG_FLAGS(TraceFileOptions, None = 0, Time = 1, Tag = 2, Context = 4);

} // namespace tg
