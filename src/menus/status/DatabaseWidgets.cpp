/*
 * Keeps labels and a button in step with the rules database. The three label components show the
 * current state once when enabled, then subscribe and are driven by events until they are
 * disabled. The button's component subscribes to nothing and asks again in its update.
 * `TXT_SynchronizeStatus` also weighs the connectivity, and takes its texts, colours and animation
 * from a table.
 */
#include "menus/status/DatabaseWidgets.h"

#include "platform/engine/animation/Animator.h"
#include "platform/engine/controls/Button.h"
#include "platform/engine/draw/Text.h"
#include "services/connectivity/Connectivity.h"
#include "ui/locale/FontSwitcher.h"

namespace tg
{
namespace
{

S_DataBase& Database() { return *S_DataBase::Instance(); }

FontSwitcher& LabelOf(const Node& p_node) { return *Ref<FontSwitcher>(p_node.Get<FontSwitcher>()); }

void Unsubscribe(const Object* p_owner)
{
    // Asking first keeps a component that is disabled after the database has gone from calling for
    // the instance again.
    if (!S_DataBase::Instancied())
        return;
    Database().OnDatabaseLoaded.RemoveAll(p_owner);
    Database().OnSynchStateChanged.RemoveAll(p_owner);
}

} // namespace

void DBLoadedStatusTextView::OnEnable()
{
    // The event tells only of later changes, so the state at this moment has to be read here.
    Show(Database().IsLoaded());
    Database().OnDatabaseLoaded.Add(this, &DBLoadedStatusTextView::Show);
}

void DBLoadedStatusTextView::OnDisable() { Unsubscribe(this); }

void DBLoadedStatusTextView::Show(bool p_loaded)
{
    // A synchronisation that gives up reports failure, but the rules loaded before it stay in use.
    LabelOf(node()).UpdateText(p_loaded || Database().IsLoaded() ? "MSG_DBLoaded" : "MSG_DBNotLoaded");
}

void DBSyncStatusTextView::OnEnable()
{
    Show(Database().SyncStatus());
    Database().OnSynchStateChanged.Add(this, &DBSyncStatusTextView::Show);
}

void DBSyncStatusTextView::OnDisable() { Unsubscribe(this); }

void DBSyncStatusTextView::Show(S_DataBase::SyncState p_state)
{
    using enum S_DataBase::SyncState;
    FontSwitcher& label = LabelOf(node());
    // A value outside these four would leave the label as it was.
    switch (p_state)
    {
    case Synchronising: return label.UpdateText("MSG_DbSynchronizing");
    case NotSynch: return label.UpdateText("MSG_DbNotSync");
    case Deprecated: return label.UpdateText("MSG_DbDepreciated");
    case Synchronized: return label.UpdateText("MSG_DbSynchronized");
    }
}

void TXT_SynchronizeStatus::OnEnable()
{
    UpdateSyncText();
    Connectivity::OnConnectivityChanged().Add(this, &TXT_SynchronizeStatus::UpdateSyncText);
    Database().OnSynchStateChanged.Add(this, &TXT_SynchronizeStatus::UpdateSyncText);
}

void TXT_SynchronizeStatus::OnDisable()
{
    // `Unsubscribe` covers the database's events alone.
    Connectivity::OnConnectivityChanged().RemoveAll(this);
    Unsubscribe(this);
}

void TXT_SynchronizeStatus::OnApplicationFocus(bool p_focused)
{
    if (p_focused)
        UpdateSyncText();
}

void TXT_SynchronizeStatus::UpdateSyncText()
{
    // Without full connectivity the table is not searched at all; the end iterator stands both for
    // that and for a state with no entry.
    const auto entry = Connectivity::state() == Connectivity::ConnectivityState::FullConnectivity
                           ? std::ranges::find(m_uiStates, Database().SyncStatus(), &StateUIDefinition::DBSyncState)
                           : m_uiStates.end();
    const bool known = entry != m_uiStates.end();
    FontSwitcher& label = LabelOf(node());
    label.UpdateText(known ? entry->TextID : "TXT_Empty");
    // Without an entry the label keeps its last colour.
    if (known)
        label.label().m_color = entry->color;
    if (auto* animator = node().Get<Animator>())
        animator->SetEnabled(known && entry->AnimationOn);
}

void NeedDBLoaded::Update() { node().GetOrAdd<Button>().SetInteractable(Database().IsLoaded()); }

} // namespace tg
