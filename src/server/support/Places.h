#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tg::server
{

/// Counts the work that each key has under way at once, such as an address's reads or an account's password hashes.
class Places
{
public:
    /// Let go of with its last copy, on the thread that counts. It may outlive the counter.
    using Place = std::shared_ptr<void>;
    /// Each key, with the most it may have under way.
    using Bounds = std::vector<std::pair<std::string, int>>;

    /// One place under every key, or none at all: throws `cloud::Code::TooManyRequests` with the refusal when any key
    /// has its most already.
    Place Take(Bounds p_bounds, const std::string& p_refusal);
    /// What the key has under way.
    int Held(const std::string& p_key) const;

private:
    std::shared_ptr<std::map<std::string, int>> m_held = std::make_shared<std::map<std::string, int>>();
};

} // namespace tg::server
