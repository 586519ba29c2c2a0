#pragma once

#include "framework/Framework.h"
#include "platform/net/MatchMaker.h"

namespace tg
{

class InputField;
class Text;

/// A line of information that goes away after five seconds.
class PanelInfo final : public Component
{
public:
    void ShowInfo(const std::string& p_text);
    void Close() { m_panelInfo->SetActive(false); }

    Ref<Node> m_panelInfo;
    Ref<Text> m_text;
};

/// One match in the tool's list.
class TollgardGamePanel final : public Component
{
public:
    void InitGamePanel(const std::string& p_name, int p_currentPlayers, int p_maxPlayers, const std::string& p_id);

    Ref<Text> m_matchName;
    Ref<Text> m_players;
    Ref<Text> m_ID;
};

/// Polls a match maker of the tester's choice for the public matches of domain 0. It shows every answer, whoever asked.
class ListMatchToolController final : public Component
{
public:
    float TimeToPoll() const { return m_timeToPoll; }
    /// Seconds since the last answer.
    float CurrentTime() const { return m_currentTime; }
    bool SeekingMatches() const { return m_seekingMatches; }
    void FindMatches();

    Ref<InputField> m_server;
    Ref<InputField> m_port;
    Ref<PanelInfo> m_infos;
    Ref<Node> m_ListMatchesContent;
    Template m_TemplateMatchView;
    float m_timeToPoll = 10;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void HandleList(bool p_success, const std::string& p_extendedInfo, const std::vector<MatchInfoSnapshot>& p_matches,
                    int p_domain);

    float m_currentTime = 0;
    bool m_seekingMatches = false;
};

/// Fills the slider on its node as the tool's next poll draws near.
class TimerToPoll final : public Component
{
public:
    Ref<ListMatchToolController> m_listMatchToolController;

private:
    void Update() override;
};

/// Keeps the button on its node unusable while the tool waits for an answer.
class FindMatchBouton final : public Component
{
public:
    Ref<ListMatchToolController> m_listMatchToolController;

private:
    void Update() override;
};

} // namespace tg
