#pragma once

#include "services/account/S_User.h"
#include "ui/sorting/BaseSortingLayer.h"

namespace tg
{

class Animator;
class AvatarChoiceProfileView;
class FontSwitcher;
class InputField;
class ScreenManager;
struct TouchScreenKeyboard;

/// The signed-in player's address, name and avatar. It only ever shows what the server has stored.
class MyProfileView final : public BaseSortingLayer
{
public:
    static constexpr const char* k_keyUrlStats = "url_player_stats";

    void ClickToModifyUsername();
    void ResendMailVerification();
    void DisconnectUser();
    void GoToStatsPage();
    /// Tiles scrolled out of the list take no clicks.
    void UpdateAvatarsInteractibility();

    Ref<ScreenManager> m_verifiedAccountScreenManager;
    Ref<Animator> m_verifiedAccountPanel;
    Ref<FontSwitcher> m_lblMailAccount;
    Ref<FontSwitcher> m_changeLeft;
    Ref<InputField> m_nickname;
    Ref<Node> m_avatarsContainer;
    Ref<Node> m_avatarsScrollView;
    /// Of an `AvatarChoiceProfileView`.
    Template m_avatarTemplate;
    /// Optional.
    Ref<Node> m_statsButton;

private:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void InitView();
    bool UpdateUsername(const std::string& p_text);
    void UpdateUsernameChangeLeft(int p_left);
    void PopulateAvatars();
    void UpdateUIAvatarSelected(int p_avatarID);
    void HandleClickAvatarChoice(int p_avatarID);
    void HandleOnUsernameChanged();
    void HandleNicknameResult(S_User::NicknameEditResult p_result);
    void HandleOnResendMailVerification(bool p_success);

    std::vector<Ref<AvatarChoiceProfileView>> m_avatarsView;
    /// While the name is being typed.
    std::shared_ptr<TouchScreenKeyboard> m_touchScreenKeyboard;
};

} // namespace tg
