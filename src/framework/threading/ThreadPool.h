#pragma once

#include <functional>

/// Threads for work that must not hold up a frame. The pool grows rather than make work wait, and finishes what it
/// was given before the process ends.
namespace tg::ThreadPool
{

/// An exception that escapes the work is reported and goes no further.
void Queue(std::function<void()> p_work);

} // namespace tg::ThreadPool
