#pragma once

#include "framework/Framework.h"

namespace tg
{

/// The names that the user has given to computer opponents. Every change is saved at once.
class BotNames final : public BFDataAsset
{
public:
    /// The list that the menus and the matches share.
    static BotNames& Shared();

    BotNames() { Load(); }

    /// In the order in which they were added.
    const std::vector<std::string>& Names() const { return m_names; }

    /// False when the name is there already (case matters) or cannot be saved; the list is then unchanged.
    bool AddPseudo(const std::string& p_name);
    /// False when the name is not there or the change cannot be saved.
    bool RemovePseudo(const std::string& p_name);

    /// A missing or damaged file gives the shipped names.
    void Load(std::vector<std::string> p_shippedNames = {});
    bool Save() const;

private:
    static constexpr const char* k_tag = "BotNames";
    static constexpr const char* m_filename = "botNames";

    std::vector<std::string> m_names;
};

} // namespace tg
