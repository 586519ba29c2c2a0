#pragma once

#include "platform/engine/core/Delegate.h"
#include "rules/model/Element.h"
#include "ui/audio/FXManager.h"
#include "views/table/widgets/SpriteView.h"

namespace tg
{

/// A pictogram with a number, which can count up or down to a new value a unit at a time.
class ElementCountView : public SpriteAndTextView
{
public:
    Element element() const { return m_element; }
    void SetElement(Element p_element);
    /// Below this, the pictogram stands without a number.
    int minShowCount() const { return m_minShowCount; }
    void SetMinShowCount(int p_count);
    /// The whole counter is hidden at 0 and below.
    bool hideEmpty() const { return m_hideEmpty; }
    void SetHideEmpty(bool p_hide);

    /// The value that the counter shows, or is on its way to.
    int count() const { return m_count; }
    void SetCount(int p_count);
    /// Calls `p_done` once the value shows. A counter that is hidden, or becomes so, jumps to it. A later call takes
    /// this one's place, and this `p_done` is then never called.
    virtual void SetCountAnimated(int p_count, Delegate<> p_done = {});

    void SetupFXSounds(FXManager::UIFX_Type p_addFX, FXManager::UIFX_Type p_removeFX);
    void UnsetFXSounds() { m_sounds.reset(); }

    /// For one unit.
    float m_animTimeInSec = 0.1f;

protected:
    void OnDisable() override;

private:
    struct Sounds
    {
        FXManager::UIFX_Type add, remove;
    };

    Routine CountToTarget();
    void FinishCount();
    bool IsHiddenAsEmpty() const { return m_hideEmpty && m_count <= 0; }
    void UpdateNumber();
    void UpdateVisibility();

    Element m_element{};
    int m_minShowCount = 0;
    bool m_hideEmpty = false;
    int m_showedCount = 0;
    int m_count = 0;
    std::optional<Sounds> m_sounds;
    RoutineHandle m_countRoutine;
    Delegate<> m_done;
};

} // namespace tg
