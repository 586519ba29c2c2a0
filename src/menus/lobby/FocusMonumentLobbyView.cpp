/*
 * Shows the Monument in focus with its name, its powers and its steps. `Awake` creates the bar and
 * the powers view once, and `UpdateMonumentUI` refills them, so it must not run before `Awake`.
 * While enabled, the view follows both events of the focus component.
 */
#include "menus/lobby/FocusMonumentLobbyView.h"

#include "menus/lobby/CurrentMonumentFocus.h"
#include "platform/engine/draw/Text.h"
#include "rules/database/S_DataBase.h"
#include "rules/model/Monument.h"
#include "ui/pictures/ImageProxy.h"
#include "views/table/monument/MonumentBarView.h"
#include "views/table/monument/MonumentBasePowerView.h"

namespace tg
{

void FocusMonumentLobbyView::Awake()
{
    BaseSortingLayer::Awake();
    m_monumentBarView = Instantiate<MonumentBarView>(m_monumentBarViewTemplate, *m_monumentBarViewParent);
    m_monumentBarView->SetSortingLayer(sortingLayerID(), 3);
    m_monumentBasePowersView =
        Instantiate<MonumentBasePowerView>(m_monumentBasePowerTemplate, *m_monumentPowersTransform);
    m_monumentBasePowersView->SetSortingLayer(sortingLayerID(), 4);
}

void FocusMonumentLobbyView::OnEnable()
{
    if (!m_currentMonumentFocus)
        return;
    // The events tell only of changes, so the present focus is drawn by hand. This also catches up
    // on what changed while the view was disabled.
    ShowFocus();
    m_currentMonumentFocus->OnFocusChanged.Add(this, &FocusMonumentLobbyView::ShowFocus);
    m_currentMonumentFocus->OnFaceChanged.Add(this, &FocusMonumentLobbyView::ShowFocus);
}

void FocusMonumentLobbyView::OnDisable()
{
    if (!m_currentMonumentFocus)
        return;
    m_currentMonumentFocus->OnFocusChanged.RemoveAll(this);
    m_currentMonumentFocus->OnFaceChanged.RemoveAll(this);
}

// It takes no arguments and reads both values afresh, so one handler can serve the event of the
// Monument and that of the face.
void FocusMonumentLobbyView::ShowFocus()
{
    UpdateMonumentUI(m_currentMonumentFocus->CurrentFocusMonument(), m_currentMonumentFocus->CurrentMonumentFace());
}

void FocusMonumentLobbyView::UpdateMonumentUI(int p_monumentID, char p_face)
{
    // The picture is set before the database is asked. For an unknown ID the name, the powers and
    // the bar keep what they showed.
    m_monumentIllustration->m_sprite =
        ImageProxy::Instance()->GetMonumentIllustration(p_monumentID, ImageProxy::MonumentIllustrationType::Full);
    const Monument* monument = S_DataBase::Instance()->GetMonument(p_monumentID);
    if (!monument)
        return;
    // `std::toupper` returns an int, and the cast keeps the label a letter instead of a number.
    // Only the label is upper-cased; the calls below get `p_face` as it came.
    m_textMonument->SetText(Format("{0} ({1})", monument->Name(), static_cast<char>(std::toupper(p_face))));

    if (const MonumentFace* face = monument->GetFace(p_face))
    {
        m_monumentBasePowersView->SetMonumentFace(face);
        // `InitialiseSteps` is called without arguments, so the bar is given its Monument and face
        // first.
        m_monumentBarView->SetMonumentId(p_monumentID);
        m_monumentBarView->SetCharMonumentFace(p_face);
        m_monumentBarView->InitialiseSteps();
    }
}

} // namespace tg
