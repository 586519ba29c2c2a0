/*
 * Lists the stored computer names in one label, and rebuilds that label whenever the component is
 * enabled or a made-up name is asked for.
 */
#pragma once

#include "platform/engine/core/Random.h"
#include "platform/engine/draw/Text.h"
#include "rules/database/BotNames.h"

namespace tg
{

/// Prints the stored computer names, and adds made-up ones.
class BotNamesTester final : public Component
{
public:
    void RefreshNames()
    {
        std::string names;
        // Without a store the label becomes blank rather than keeping an older list.
        if (m_botNames)
            for (const std::string& name : m_botNames->Names())
                names += name + " ";
        m_names->SetLiteral(names);
    }

    void AddRandomPseudo()
    {
        if (m_botNames)
            m_botNames->AddPseudo(Format("#{0}", Random::Range(0, NUMBER_COUNT)));
        RefreshNames();
    }

    BotNames* m_botNames = nullptr;
    Ref<Text> m_names;

private:
    static constexpr int NUMBER_COUNT = 666;

    void OnEnable() override { RefreshNames(); }
};

} // namespace tg
