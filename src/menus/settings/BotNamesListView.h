#pragma once

#include "platform/engine/core/Event.h"
#include "ui/input/TouchScreenKeyboardController.h"
#include "ui/sorting/BaseSortingLayer.h"

namespace tg
{

class BotNames;
class Text;

/// One row of `BotNamesListView`.
class BotNameView final : public BaseSortingLayer
{
public:
    const std::string& BotName() const { return m_botName; }
    void SetBotName(std::string p_name);
    void Init(std::string p_name, float p_height);
    void SendModifyEvent() { OnClickToModify.Raise(*this); }
    void SendDestroyEvent() { OnClickToDestroy.Raise(*this); }

    Event<BotNameView&> OnClickToDestroy;
    Event<BotNameView&> OnClickToModify;

    Ref<Text> m_text;

private:
    std::string m_botName;
};

/// The editor of the computer opponents' names. A row comes or goes only once the change has been saved.
class BotNamesListView final : public BaseSortingLayer
{
public:
    /// Asks for a name on the keyboard.
    void HandleAddBotName();
    void AddBotName(const std::string& p_name);

    Ref<Node> m_botNameParent;
    Template m_botNameTemplate;
    BotNames* m_botNames = nullptr;
    /// The height of a row, as a fraction of this view's.
    float m_relativeHeight = 0;
    Ref<TouchScreenKeyboardController> m_keyboard;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void CreateBotNameView(const std::string& p_name);
    void HandleKeyboardClosed(TouchScreenKeyboardResult p_result, const std::string& p_text);
    void HandleDestroyBotName(BotNameView& p_row);

    std::vector<Ref<BotNameView>> m_botNamesViews;
    float m_botNamesHeight = 10;
};

} // namespace tg
