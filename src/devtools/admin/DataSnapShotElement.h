#pragma once

#include "framework/Framework.h"
#include "platform/cloud/DatabaseReference.h"
#include "platform/engine/core/Diagnostics.h"

namespace tg
{

class Button;
class Text;

/// One database node in a list of the administration tools.
class DataSnapShotElement final : public Component
{
public:
    const std::optional<cloud::DataSnapshot>& dataSnapshot() const { return m_dataSnapshot; }
    void SetSnapshot(std::optional<cloud::DataSnapshot> p_node);
    void OnOpenKey() { Announce("Opening key {0}", OnOpenSnapshot); }
    void OnDeleteKey() { Announce("Delete key {0}", OnDeleteSnapshot); }

    Event<DataSnapShotElement&> OnOpenSnapshot;
    Event<DataSnapShotElement&> OnDeleteSnapshot;

    Ref<Text> m_text;
    /// Both optional.
    Ref<Button> m_openButton;
    Ref<Button> m_deleteButton;

private:
    void Start() override;
    void Announce(const char* p_format, Event<DataSnapShotElement&>& p_event);

    std::optional<cloud::DataSnapshot> m_dataSnapshot;
};

/// What the chat list and the browser share: a list of a node's children, each of which can be opened or deleted.
class SnapshotList : public Component
{
public:
    Ref<Node> contentTransform;
    /// Of a `DataSnapShotElement`.
    Template textTemplate;

protected:
    void ReadChildren(const cloud::DatabaseReference& p_node, int p_limit);
    void ShowChildren(const cloud::DataSnapshot& p_node);
    static void LogRemoval(bool p_success);

    virtual void Open(const cloud::DataSnapshot& p_child) = 0;
    virtual void OnChildDeleted() {}

private:
    void Delete(DataSnapShotElement& p_entry);
};

/// The administration tools write to the console alone: what they read has no place in the log file.
template <class... Args> void Console(Diagnostics::Severity p_severity, const char* p_format, const Args&... p_args)
{
    Diagnostics::WriteToConsole(p_severity, Format(p_format, p_args...));
}

} // namespace tg
