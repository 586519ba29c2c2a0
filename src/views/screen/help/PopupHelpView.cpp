/*
 * Opens, places and closes the help pop-up. The Init methods share one path: Begin accepts or
 * refuses the subject and clears the old preview, a new preview is instantiated and filled, and
 * Show adds the description and opens the node. Each Update lets the pop-up follow the pointer.
 * The global long-press listener closes it when the gesture ends, or hides it while the finger is
 * off every target. Closing hides the node at once but is announced only from the callback of the
 * asset unloading.
 */
#include "views/screen/help/PopupHelpView.h"

#include "rules/database/DBHelper.h"
#include "rules/database/S_DataBase.h"
#include "ui/audio/FXManager.h"
#include "ui/input/DragItem.h"
#include "ui/input/Tactile.h"
#include "ui/pictures/ImageProxy.h"
#include "views/screen/help/MonumentHelpView.h"
#include "views/table/bars/ElementCountView.h"
#include "views/table/cards/CardView.h"
#include "views/table/powers/PowersView.h"

namespace tg
{

namespace
{

/// Keeps the pop-up out from under the finger.
constexpr float FINGER_ROOM = 50;

std::string PowersDescriptions(const std::vector<const Power*>& p_powers)
{
    std::string text;
    // The gap is empty for the first power and a blank line afterwards, so two powers give "A", a
    // blank line, "B", with nothing trailing. An empty list gives an empty text.
    for (const char* gap = ""; const Power* power : p_powers)
        text += std::exchange(gap, "\n\n") + S_DataBase::Instance()->PowerString(DBHelper::stringIdFromId(power->ID()));
    return text;
}

void ShowMonument(MonumentHelpView& p_preview, const Monument* p_monument)
{
    // Without a monument the empty name hides the plate, and the picture stays as the template has
    // it.
    p_preview.SetText(p_monument ? p_monument->Name() : "");
    if (p_monument)
        p_preview.SetSprite(ImageProxy::Instance()->GetMonumentIllustration(
            p_monument->ID(), ImageProxy::MonumentIllustrationType::Full));
}

} // namespace

void PopupHelpView::InitWithCard(int p_cardID)
{
    const Card* card = S_DataBase::Instance()->GetCard(p_cardID);
    // The card is tested before Begin, which already replaces the old subject and preview. An
    // unknown ID thus leaves an open pop-up as it is.
    if (!card || !Begin({.cardID = p_cardID}, 0.65f))
        return;
    auto& preview = Instantiate<CardView>(m_cardTemplate, *m_previewTransform);
    preview.node().SetScale(0.95f);
    preview.m_isHelpPreview = true;
    preview.SetCard(card);
    Show(preview, PowersDescriptions(card->Powers()));
}

void PopupHelpView::InitWithElementCount(Element p_element, int p_count)
{
    if (!Begin({.currentElement = p_element}, 1))
        return;
    auto& preview = Instantiate<ElementCountView>(m_elementCountTemplate, *m_previewTransform);
    preview.SetElement(p_element);
    preview.SetCount(p_count);
    Show(preview, S_DataBase::Instance()->UIString(Format("{0}_{1}", PrefixElementDescKey, p_element)));
}

void PopupHelpView::InitWithMonumentStep(const MonumentStep* p_monumentStep, const Monument* p_monument)
{
    // A null step makes a subject equal to the empty one, which Begin refuses, so the step can be
    // dereferenced below.
    if (!Begin({.currentMonumentStep = p_monumentStep}, std::nullopt))
        return;
    auto& preview = Instantiate<MonumentStepHelpView>(m_monumentStepTemplate, *m_previewTransform);
    preview.SetMonumentStep(*p_monumentStep);
    ShowMonument(preview, p_monument);
    Show(preview, PowersDescriptions(p_monumentStep->Powers()));
}

void PopupHelpView::InitWithMonumentBasePowers(const MonumentFace* p_monumentFace)
{
    const Monument* monument =
        p_monumentFace ? S_DataBase::Instance()->GetMonument(p_monumentFace->MonumentID()) : nullptr;
    if (!monument || !Begin({.currentMonumentFace = p_monumentFace}, std::nullopt))
        return;
    auto& preview = Instantiate<MonumentPowersHelpView>(m_monumentPowersTemplate, *m_previewTransform);
    ShowMonument(preview, monument);
    preview.InitializePowers(p_monumentFace->Powers(), Element::Monument);
    Show(preview, PowersDescriptions(p_monumentFace->Powers()));
}

void PopupHelpView::InitWithPowers(const std::vector<const Power*>& p_powers)
{
    // An empty list is refused by Begin as an empty subject. Otherwise lists count as the same
    // when they hold the same pointers in the same order.
    if (!Begin({.currentPowers = p_powers}, 2.5f))
        return;
    auto& preview = Instantiate<PowersView>(m_powersViewTemplate, *m_previewTransform);
    preview.InitializePowers(p_powers, Element::Monument);
    Show(preview, PowersDescriptions(p_powers));
}

bool PopupHelpView::Begin(Subject p_subject, std::optional<float> p_previewRatio)
{
    // A held finger reports the same subject again and again; the comparison keeps the preview
    // from being rebuilt each time.
    const bool isNew = p_subject != m_subject && p_subject != Subject{};
    if (!isNew || !m_helpEnabled || !m_previewTransform || DragItem::draggedObject())
        return false;

    // Stored only after the checks, so a refused subject can still open on a later call, for
    // instance once a drag is over.
    m_subject = std::move(p_subject);
    // With no ratio the fitter is off, and the 1 below is just a filler.
    m_previewRatio->SetEnabled(p_previewRatio.has_value());
    m_previewRatio->SetAspectRatio(p_previewRatio.value_or(1));
    // Must run before the caller instantiates its preview, because it destroys every child of the
    // preview's parent.
    ClearPopup();
    return true;
}

void PopupHelpView::Show(BaseSortingLayer& p_preview, std::string p_description)
{
    p_preview.SetDefaultSortingLayerValues(sortingLayerID(), 0);
    // A preview that could be held for help would keep the pop-up open on itself.
    for (auto* area : p_preview.node().GetAllInChildren<HitArea>(Inactive::Include))
        area->SetEnabled(false);
    m_textComponent->SetText(std::move(p_description));
    OpenPopup();
}

void PopupHelpView::OpenPopup()
{
    FXManager::Instance()->PlayUIFX(FXManager::UIFX_Type::HelpPopupOpen);
    node().SetActive(true);
    OnShowPopup.Raise(true);
    m_isOpen = true;
    StartRoutine(ShowPreview());
}

Routine PopupHelpView::ShowPreview()
{
    // ClearPopup left the preview's parent inactive; it is switched on a frame after the pop-up
    // itself.
    co_await NextFrame{};
    m_previewTransform->SetActive(true);
}

void PopupHelpView::ClosePopup()
{
    Dismiss();
    ImageProxy::UnloadUnusedAssets({this, &PopupHelpView::HandleClosePopupClean});
}

void PopupHelpView::Hide()
{
    // Called repeatedly while the finger is off target, so a hidden pop-up is left alone. m_isOpen
    // stays true, and lifting the finger later still announces the closing.
    if (node().IsActiveSelf())
        Dismiss();
}

void PopupHelpView::HandleClosePopupClean()
{
    // One opening gives at most one closing event, and a long press that opened nothing gives
    // none.
    if (std::exchange(m_isOpen, false))
        OnShowPopup.Raise(false);
}

void PopupHelpView::Dismiss()
{
    node().SetActive(false);
    // Forgetting the subject lets the same item open again.
    m_subject = {};
    ClearPopup();
}

void PopupHelpView::ClearPopup()
{
    if (!m_previewTransform)
        return;
    m_previewTransform->SetActive(false);
    m_previewRatio->node().Stretch();
    for (Node* preview : m_previewTransform->Children())
        preview->Destroy();
}

void PopupHelpView::SetRect(Node& p_node, float p_left, float p_top, float p_right, float p_bottom)
{
    // The arguments are margins measured inwards, so the right and top ones are negated for the
    // upper right corner.
    p_node.SetOffsets({p_left, p_bottom}, {-p_right, -p_top});
}

int PopupHelpView::sortingLayerID() { return SortingLayer::NameToID("Help"); }

void PopupHelpView::SetSizeAndPos()
{
    if (!m_popupTransform)
        return;
    m_currentMousePosition = Input::PointerPosition();

    const Vec2 canvas = Scenes().Canvas().Size();
    const bool isLandscape = canvas.x > canvas.y;
    // The height comes from the shorter side. With the default values, a 1600 by 900 canvas gives
    // 600 by 450. In landscape the width is held to half the canvas: 1000 by 900 also starts at
    // 600 by 450, then shrinks to 500 by 375.
    const float height = isLandscape ? canvas.y * m_sizePercent : canvas.x * m_sizePercent / m_popupRatio;
    Vec2 size{height * m_popupRatio, height};
    size = size * std::min(1.f, canvas.x / 2 / (isLandscape ? size.x : size.y));

    // The pop-up opens to the left and upwards where it has room, and the pivot puts its corner at
    // the finger. For a size of 600 by 450 on 1600 by 900, a pointer at (700, 500) opens it left
    // and down.
    const bool opensLeft = m_currentMousePosition.x > size.x;
    const bool opensUp = m_currentMousePosition.y < canvas.y - size.y;
    node()
        .SetPivot({opensLeft ? 1.f : 0.f, opensUp ? 0.f : 1.f})
        .SetSize(size)
        .SetWorldPosition(m_currentMousePosition);
    SetRect(*m_popupTransform, opensLeft ? 0 : FINGER_ROOM, 0, opensLeft ? FINGER_ROOM : 0, 0);
}

void PopupHelpView::HandleLongPress(const GestureRecognizer& p_gesture, bool p_hitTarget)
{
    if (p_gesture.state() == GestureState::Ended)
    {
        // Raised before the closing, so listeners run before the pop-up is dismissed.
        OnEndGesture.Raise();
        ClosePopup();
        Tactile::Instance()->GetLongPressGesture().Reset();
    }
    else if (p_gesture.state() == GestureState::Executing && !p_hitTarget)
        Hide();
}

void PopupHelpView::Awake()
{
    Initialize();
    node().SetActive(false);
    // Registered from Awake to OnDestroy, not per enabling, because the node is inactive whenever
    // nothing is shown.
    if (Tactile* gestures = Tactile::Instance())
        gestures->AddGlobalLongPressListener({this, &PopupHelpView::HandleLongPress});
}

void PopupHelpView::Update()
{
    // SetSizeAndPos stores the position compared here, so a pointer at rest costs no layout.
    if (Input::PointerPosition() != m_currentMousePosition)
        SetSizeAndPos();
}

void PopupHelpView::OnDestroy()
{
    Singleton::OnDestroy();
    if (Tactile::Instancied())
        Tactile::Instance()->RemoveGlobalLongPressListener({this, &PopupHelpView::HandleLongPress});
}

} // namespace tg
