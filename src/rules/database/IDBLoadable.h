#pragma once

#include <string>

namespace tg
{

/// A table that is filled from a data file.
class IDBLoadable
{
public:
    virtual ~IDBLoadable() = default;

    /// Replaces the whole table. A text that cannot be read gives false and changes nothing.
    virtual bool LoadFromJson(const std::string& p_json) = 0;
};

} // namespace tg
