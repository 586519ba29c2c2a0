#pragma once

#include "framework/Singleton.h"

namespace tg
{

/// The application's settings.
class S_Settings final : public Singleton<S_Settings>
{
public:
    static constexpr double DEFAULT_VALIDITY = 86400;

    /// How long a synchronised rules database stays current.
    double SynchValidityInSeconds() const { return m_synchValidityInSeconds; }

private:
    double m_synchValidityInSeconds = DEFAULT_VALIDITY;
};

} // namespace tg
