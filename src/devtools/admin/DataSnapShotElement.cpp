/*
 * Shows the children of a database node as a list of entries that can be opened or deleted.
 * ReadChildren fetches the node and ShowChildren builds one entry per child. The buttons of an
 * entry only raise its events; the list subscribes to them, passes an opening to its subclass and
 * carries out a deletion itself.
 */
#include "devtools/admin/DataSnapShotElement.h"

#include "framework/utilities/Utils.h"
#include "platform/engine/controls/Button.h"
#include "platform/engine/draw/Text.h"
#include "services/account/S_User.h"

namespace tg
{

using Diagnostics::Severity;

void DataSnapShotElement::Start()
{
    if (m_openButton)
        m_openButton->OnClick.Add(this, &DataSnapShotElement::OnOpenKey);
    if (m_deleteButton)
        m_deleteButton->OnClick.Add(this, &DataSnapShotElement::OnDeleteKey);
}

void DataSnapShotElement::SetSnapshot(std::optional<DataSnapshot> p_node)
{
    m_dataSnapshot = std::move(p_node);
    // A missing snapshot keeps the previous name and text, and from then on the buttons do
    // nothing, because Announce tests for it.
    if (!m_dataSnapshot)
        return Console(Severity::Error, "Snapshot is null !");
    const std::size_t children = m_dataSnapshot->ChildrenCount();
    node().SetName("Entry_" + m_dataSnapshot->Key());
    // A key with children shows their number, as in "-> room1 - child(3)"; a leaf shows its value,
    // as in "-> age : 12".
    m_text->SetLiteral(
        Format("-> {0} {1}", m_dataSnapshot->Key(),
               children > 0 ? Format("- child({0})", children) : Format(": {0}", m_dataSnapshot->Text())));
}

void DataSnapShotElement::Announce(const char* p_format, Event<DataSnapShotElement&>& p_event)
{
    // Handlers follow the entry's snapshot without testing it, so the event must not be raised
    // when there is none.
    if (!m_dataSnapshot)
        return;
    Console(Severity::Info, p_format, m_dataSnapshot->Reference().Path());
    p_event.Raise(*this);
}

void SnapshotList::ReadChildren(const DatabaseReference& p_node, int p_limit)
{
    // The limit is part of the query, so no more than p_limit children are asked for. The list is
    // filled later, when the read completes, and not before this method returns.
    p_node.LimitToFirst(p_limit).GetValue().Then(this, [this](const cloud::Task<DataSnapshot>& p_read) {
        if (!p_read.Succeeded())
            return Console(Severity::Error, "No Snapshot founded !");
        Console(Severity::Info, "Found {0} children", p_read.Result().ChildrenCount());
        ShowChildren(p_read.Result());
    });
}

void SnapshotList::ShowChildren(const DataSnapshot& p_node)
{
    // Old entries are dropped only once a read has succeeded, so a failed refresh leaves the
    // former list on show.
    TransformExtension::DestroyChildren(contentTransform.Get());
    for (const DataSnapshot& child : p_node.Children())
    {
        auto& entry = Instantiate<DataSnapShotElement>(textTemplate, *contentTransform);
        entry.SetSnapshot(child);
        entry.OnOpenSnapshot.Add(this, [this](DataSnapShotElement& p_entry) { Open(*p_entry.dataSnapshot()); });
        entry.OnDeleteSnapshot.Add(this, &SnapshotList::Delete);
    }
}

void SnapshotList::Delete(DataSnapShotElement& p_entry)
{
    // An entry stays until the server has agreed, or a refusal would look like a success.
    const auto removed = [this, entry = Ref<Node>(p_entry.node())](bool p_success) {
        LogRemoval(p_success);
        if (!p_success)
            return;
        // The list may have been rebuilt while the server was answering, and the entry is then
        // already gone. The subclass is told in either case, since the data has been removed.
        if (entry)
            entry->Destroy();
        OnChildDeleted();
    };
    S_User::Instance()->DataBase()->RemoveValue(CloudDB::Reference(p_entry.dataSnapshot()->Reference()),
                                                {this, removed});
}

void SnapshotList::LogRemoval(bool p_success)
{
    if (p_success)
        Console(Severity::Warning, "La donnée a été supprimé !");
    else
        Console(Severity::Error, "Echec, donnée non supprimé");
}

} // namespace tg
