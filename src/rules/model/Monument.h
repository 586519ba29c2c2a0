#pragma once

#include "rules/model/Power.h"

namespace tg
{

struct DBMonument;
struct DBMonumentStep;

struct MonumentStep
{
    MonumentStep() = default;
    explicit MonumentStep(const DBMonumentStep& p_row);

    int ID() const { return m_id; }
    const std::vector<TG_Resource>& Cost() const { return m_cost; }
    const std::vector<const Power*>& Powers() const { return m_powers; }
    int ResourceCountNeeded(Element p_type) const;

    bool operator==(const MonumentStep&) const = default;

    int m_id = 0;
    std::vector<TG_Resource> m_cost;
    std::vector<const Power*> m_powers;
};

struct MonumentFace
{
    int MonumentID() const { return m_monumentID; }
    char Face() const { return m_face; }
    const std::vector<const Power*>& Powers() const { return m_powers; }
    const std::vector<const MonumentStep*>& Steps() const { return m_steps; }
    /// The most that any one step needs.
    int ResourceCountNeeded(Element p_type) const;

    bool operator==(const MonumentFace&) const = default;

    int m_monumentID = 0;
    char m_face = 'A';
    /// Active from the start of the match.
    std::vector<const Power*> m_powers{};
    /// In building order.
    std::vector<const MonumentStep*> m_steps{};
};

struct Monument
{
    Monument() = default;
    explicit Monument(const DBMonument& p_row);

    int ID() const { return m_id; }
    const std::string& Description() const { return m_description; }
    /// A `GameExtension` flag.
    int Extension() const { return m_extension; }
    /// In the current language.
    std::string Name() const;

    /// In either case. Anything before 'A' is face A; null past the last face.
    const MonumentFace* GetFace(char p_letter) const;

    bool operator==(const Monument&) const = default;

    int m_id = 0;
    std::string m_description = "No description";
    int m_extension = 0;
    std::vector<MonumentFace> m_faces;
};

} // namespace tg
