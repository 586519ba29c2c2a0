/*
 * Hands out the shell from a function-local static, initialised on first call.
 */
#include "match/MatchShell.h"

#include "platform/engine/Engine.h"

namespace tg
{

MatchShell& MatchShell::Current()
{
    static PerEngine<MatchShell> s_shell;
    return *s_shell;
}

} // namespace tg
