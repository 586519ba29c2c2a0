#pragma once

#include "framework/Framework.h"
#include "match/setup/GameManager.h"
#include "platform/net/MatchMaker.h"

namespace tg
{

class Image;
class InputField;
class Text;

// The match list from before the browser. It lists matches, but joins none.

class PNL_PasswordGameJoin final : public Component
{
public:
    void Init(std::string p_name, std::uint64_t p_networkID);
    void JoinOnlineMatch();
    void DestroyThis() { node().Destroy(); }

    Ref<InputField> m_pwdInput;

private:
    std::string m_matchName;
    std::uint64_t m_networkID = 0;
};

class InternetGameView final : public Component
{
public:
    static constexpr int BIGSIZE_CURRENTPLAYERS_FONT = 70;

    void InitGameView(const MatchInfoSnapshot& p_match, const GameManager::MatchAttributes& p_attributes);
    void OnClick();

    /// Made under the entry's fourth ancestor.
    Template m_panelPassword;
    Ref<Image> m_imageGamePanel;
    Ref<Image> m_lock;
    Ref<Image> m_chieftains;
    Ref<Image> m_harbors;
    Ref<Image> m_random;
    Ref<Text> m_matchName;
    Ref<Text> m_players;

private:
    void OnDisable() override;

    std::uint64_t m_networkID = 0;
    bool m_hasPwd = false;
    Ref<PNL_PasswordGameJoin> m_pnlPassword;
};

/// Asks for the public matches every second, and shows whichever list comes.
class PNL_CustomGame final : public Component
{
public:
    void FindMatchs();

    Template m_GameViewTemplate;
    Ref<Node> m_ListMatchParent;
    int m_maxGamesToFound = 50;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine Refresh();
    void HandleList(bool p_success, const std::string&, const std::vector<MatchInfoSnapshot>& p_matches, int);

    RoutineHandle m_refresh;
};

} // namespace tg
