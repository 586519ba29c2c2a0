/*
 * Counts places by key and hands out a handle whose release gives them back. A key with none has
 * no entry.
 */
#include "server/support/Places.h"

#include "platform/cloud/protocol/Error.h"

namespace tg::server
{

Places::Place Places::Take(Bounds p_bounds, const std::string& p_refusal)
{
    auto& held = *m_held;
    // All keys are checked before one is counted, so a refusal leaves nothing to undo.
    for (const auto& [key, most] : p_bounds)
        if (Held(key) >= most)
            throw cloud::Error(cloud::Code::TooManyRequests, p_refusal);
    for (const auto& [key, most] : p_bounds)
        ++held[key];
    // A shared_ptr runs its deleter even for a null pointer.
    return {nullptr, [counts = std::weak_ptr(m_held), bounds = std::move(p_bounds)](void*) {
                if (const auto held = counts.lock())
                    for (const auto& [key, most] : bounds)
                        if (--(*held)[key] <= 0)
                            held->erase(key);
            }};
}

int Places::Held(const std::string& p_key) const
{
    const auto found = m_held->find(p_key);
    return found == m_held->end() ? 0 : found->second;
}

} // namespace tg::server
