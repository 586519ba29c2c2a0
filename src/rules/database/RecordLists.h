#pragma once

#include "rules/database/IDBLoadable.h"
#include "rules/model/Card.h"
#include "rules/model/Monument.h"

#include <list>
#include <unordered_map>

namespace tg
{

/// Records in file order, found by id. A match may be holding records when a reload comes, so the replaced ones live
/// as long as the table; reloading the same content keeps the same records, and so costs no memory.
template <class Record> class RecordList : public IDBLoadable
{
protected:
    std::span<const Record> Records() const
    {
        return m_editions.empty() ? std::span<const Record>() : std::span<const Record>(m_editions.back());
    }

    /// The first record with that id, or null.
    const Record* Find(int p_id) const
    {
        const auto found = m_byID.find(p_id);
        return found == m_byID.end() ? nullptr : found->second;
    }

    void Replace(std::vector<Record> p_records, int (Record::*p_id)() const)
    {
        if (!m_editions.empty() && m_editions.back() == p_records)
            return;
        m_byID.clear();
        for (const Record& record : m_editions.emplace_back(std::move(p_records)))
            m_byID.emplace((record.*p_id)(), &record);
    }

private:
    std::list<std::vector<Record>> m_editions;
    std::unordered_map<int, const Record*> m_byID;
};

class PowerList final : public RecordList<Power>
{
public:
    bool LoadFromJson(const std::string& p_json) override;

    std::span<const Power> Powers() const { return Records(); }
    const Power* GetPower(int p_id) const { return Find(p_id); }
};

class CardList final : public RecordList<Card>
{
public:
    bool LoadFromJson(const std::string& p_json) override;

    std::span<const Card> Cards() const { return Records(); }
    int CardCount() const { return static_cast<int>(Records().size()); }
    const Card* GetCard(int p_id) const { return Find(p_id); }
    const Card* GetCardByIndex(int p_index) const;
};

class MonumentStepList final : public RecordList<MonumentStep>
{
public:
    bool LoadFromJson(const std::string& p_json) override;

    const MonumentStep* GetMonument(int p_stepID) const { return Find(p_stepID); }
};

class MonumentList final : public RecordList<Monument>
{
public:
    bool LoadFromJson(const std::string& p_json) override;

    std::span<const Monument> Monuments() const { return Records(); }
    const Monument* GetMonument(int p_id) const { return Find(p_id); }
};

} // namespace tg
