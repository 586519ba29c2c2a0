#pragma once

#include "framework/Singleton.h"
#include "platform/engine/core/Event.h"
#include "rules/model/Element.h"

namespace tg
{

class AspectRatioFitter;
class BaseSortingLayer;
class GestureRecognizer;
class Text;
struct Monument;
struct MonumentFace;
struct MonumentStep;
struct Power;

/// Explains whatever a finger rests on: a large preview and a description, beside the finger until it is lifted.
/// It belongs to its scene; in a scene that has none, the instance made on demand shows nothing.
class PopupHelpView final : public Singleton<PopupHelpView>
{
public:
    static constexpr const char* PrefixElementDescKey = "DESC";

    void InitWithCard(int p_cardID);
    void InitWithElementCount(Element p_element, int p_count);
    void InitWithMonumentStep(const MonumentStep* p_monumentStep, const Monument* p_monument);
    void InitWithMonumentBasePowers(const MonumentFace* p_monumentFace);
    void InitWithPowers(const std::vector<const Power*>& p_powers);

    void OpenPopup();
    void ClosePopup();
    /// While the finger is off every target. Nobody is told.
    void Hide();
    void HandleClosePopupClean();

    static void SetRect(Node& p_node, float p_left, float p_top, float p_right, float p_bottom);
    static int sortingLayerID();

    /// False comes once the closing has finished, on a later frame.
    Event<bool /*visible*/> OnShowPopup;
    /// The finger was lifted after a long press.
    Event<> OnEndGesture;
    bool m_helpEnabled = true;

    Ref<Node> m_popupTransform;
    Ref<Node> m_previewTransform;
    Ref<AspectRatioFitter> m_previewRatio;
    Template m_cardTemplate;
    Template m_elementCountTemplate;
    Template m_monumentStepTemplate;
    Template m_monumentPowersTemplate;
    Template m_powersViewTemplate;
    Ref<Text> m_textComponent;
    /// Width over height.
    float m_popupRatio = 4.f / 3;
    /// Of the canvas's shorter side.
    float m_sizePercent = 0.5f;

private:
    struct Subject
    {
        bool operator==(const Subject&) const = default;

        int cardID = 0;
        Element currentElement = Element::Undefined;
        const MonumentStep* currentMonumentStep = nullptr;
        const MonumentFace* currentMonumentFace = nullptr;
        std::vector<const Power*> currentPowers{};
    };

    void Awake() override;
    void OnEnable() override { SetSizeAndPos(); }
    void Update() override;
    void OnDestroy() override;
    void OnDontDestroySetting(Node&) override {}

    /// Makes way for the subject's preview, which fills its room unless it has a ratio. False when nothing should open.
    bool Begin(Subject p_subject, std::optional<float> p_previewRatio);
    void Show(BaseSortingLayer& p_preview, std::string p_description);
    Routine ShowPreview();
    void ClearPopup();
    void Dismiss();
    void SetSizeAndPos();
    void HandleLongPress(const GestureRecognizer& p_gesture, bool p_hitTarget);

    Subject m_subject;
    Vec2 m_currentMousePosition;
    /// It has opened, and its closing is still to be announced.
    bool m_isOpen = false;
};

} // namespace tg
