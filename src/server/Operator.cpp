/*
 * Commands for whoever runs the server: they publish content files, print the configuration, a
 * node of the tree or the events, and change who is an administrator. Each works directly on the
 * store, prints to standard output and reports bad input by throwing.
 */
#include "server/Operator.h"

#include "server/support/Files.h"

#include <iostream>
#include <nlohmann/json.hpp>

namespace tg::server::Operator
{

namespace fs = std::filesystem;

void Publish(Store& p_store, const std::vector<fs::path>& p_sources)
{
    // All together, so that no game synchronises with half of the new rules.
    p_store.database.Transact([&] {
        for (const fs::path& source : p_sources)
        {
            // A single file is stored under its bare name, a folder's files under their path
            // within it: for the source "rules", "rules/cards/a.json" becomes "cards/a.json".
            // Subfolders are walked too.
            if (!fs::is_directory(source))
                p_store.content.PutFile(source.filename(), ReadFile(source));
            else
                for (const auto& entry : fs::recursive_directory_iterator(source))
                    if (entry.is_regular_file())
                        p_store.content.PutFile(entry.path().lexically_relative(source), ReadFile(entry));
        }
    });
}

void PrintConfig(Store& p_store) { std::cout << cloud::Serialize(p_store.content.Config()) << '\n'; }

void SetAdministrator(Store& p_store, const std::string& p_email, bool p_administrator)
{
    const auto account = p_store.accounts.FindByEmail(p_email);
    // An unknown address throws before anything is changed.
    if (!account)
        throw std::runtime_error("No account has the address " + p_email);
    p_store.accounts.SetAdministrator(account->uid, p_administrator);
}

void PrintNode(Store& p_store, const std::string& p_path)
{
    if (!cloud::IsValidPath(p_path))
        throw std::runtime_error("Illegal path " + p_path);
    std::cout << cloud::Serialize(p_store.tree.Read(p_path)) << '\n';
}

void PrintEvents(Store& p_store)
{
    p_store.content.ForEachEvent([](const std::string& p_event) { std::cout << p_event << '\n'; });
}

} // namespace tg::server::Operator
