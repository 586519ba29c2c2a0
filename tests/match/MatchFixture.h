/*
 * Puts the match layer under test control by replacing the network manager's three factories:
 * listening and connecting open the scripted transport, and the match maker writes its requests to
 * a log. A test makes the game send a request, lets frames run until it arrives, then calls Answer
 * to release the stored reply. Join plays a remote client over the same transport, and error
 * messages are collected in m_toasts.
 */
#pragma once

#include "common/WindowlessMatch.h"
#include "match/MatchShell.h"
#include "match/network/TG_NetworkManager.h"
#include "platform/net/wire/NetworkWriter.h"
#include "support/EngineTest.h"
#include "support/RulesData.h"
#include "support/ScriptedTransport.h"

namespace tg
{

/// A match maker that answers when the test says so.
class ScriptedMatchMaker final : public MatchMaker
{
public:
    // Lives in the fixture and not in the match maker, which is handed over to the network side,
    // so tests can reach it without a pointer to the match maker.
    struct Log
    {
        std::vector<std::string> requests;
        std::function<void(bool, const std::string&)> answer;
    };

    ScriptedMatchMaker(Log& p_log, ScriptedTransport& p_relay) : m_log(p_log), m_relay(p_relay) {}

    void CreateMatch(const std::string& p_name, unsigned p_size, const std::string& p_password, int p_domain,
                     Answer<MatchInfo> p_answer) override
    {
        // The created match has the network id 42, the one that MatchExists also knows.
        Note(Format("create {0} {1} {2} {3}", p_name, p_size, p_password, p_domain), p_answer, MatchInfo{42, p_domain});
    }
    void JoinMatch(const MatchInfo& p_match, const std::string&, Answer<MatchInfo> p_answer) override
    {
        Note("join", p_answer, p_match);
    }
    void ListMatches(int, int, const std::string&, bool, int, Answer<std::vector<MatchInfoSnapshot>> p_answer) override
    {
        Note("list", p_answer, std::vector<MatchInfoSnapshot>());
    }
    void MatchExists(const MatchInfo& p_match, Answer<bool> p_answer) override
    {
        Note("exists", p_answer, p_match.networkId == 42);
    }
    void SetMatchListed(const MatchInfo&, bool p_listed, Answer<> p_answer) override
    {
        Note(p_listed ? "show" : "hide", p_answer);
    }
    void DestroyMatch(const MatchInfo&, Answer<> p_answer) override { Note("destroy", p_answer); }
    // Relay traffic goes through the same transport as direct connections, so one set of Deliver
    // calls serves both.
    std::unique_ptr<Transport> OpenRelay(const MatchInfo&) override { return m_relay.Open(); }

private:
    // Logs the request and puts off the reply. The trailing arguments are the results handed over
    // with it, none for a plain yes or no.
    template <class Callback, class... Results>
    void Note(std::string p_request, Callback p_answer, Results... p_results)
    {
        m_log.requests.push_back(std::move(p_request));
        // Captured by copy, as the arguments are gone when the test answers. There is one slot: a
        // second request before the answer replaces the first.
        m_log.answer = [=](bool p_success, const std::string& p_text) { p_answer(p_success, p_text, p_results...); };
    }

    Log& m_log;
    ScriptedTransport& m_relay;
};

/// The real match layer, with the test at the far end of every connection.
class MatchFixture : public EngineTest
{
protected:
    MatchFixture()
    {
        LoadShippedRules();
        WindowlessMatch::RegisterScenes();
        NetworkManager& network = *TG_NetworkManager::Instance();
        network.m_listen = [this](int&) { return m_wire.Open(); };
        network.m_connect = [this](const std::string&, int) { return m_wire.Open(); };
        network.m_makeMatchMaker = [this](const std::string&, int) {
            return std::make_unique<ScriptedMatchMaker>(m_matchMaker, m_wire);
        };
        MatchShell::Current().OnErrorMessage.Add(
            [this](const std::string& p_title, const std::string& p_text) { m_toasts.emplace_back(p_title, p_text); });
    }

    static NetworkGameController& Controller()
    {
        return *Ref<NetworkGameController>(NetworkGameController::Instance());
    }
    static GameStepController& Sequencer() { return *Ref<GameStepController>(GameStepController::Instance()); }
    static TG_Player& Seat(int p_order) { return *Ref<TG_Player>(NetworkGameController::GetPlayerByOrder(p_order)); }

    static std::pair<std::string, std::string> Toast(const char* p_titleKey, const char* p_textKey = nullptr)
    {
        const S_DataBase& texts = *S_DataBase::Instance();
        // Without a text key the second half is empty, as in a toast that shows a title only.
        return {texts.UIString(p_titleKey), p_textKey ? texts.UIString(p_textKey) : ""};
    }

    void HostLocally(int p_players)
    {
        WindowlessMatch::Host(p_players, ToInt(GameExtension::Standard), 1);
        Frames(6);
    }

    void HostOnline()
    {
        GameManager::Instance()->CreateOnlineGame(GameMode::Custom, "Quay", "");
        // The create request must have reached the match maker before Answer, which needs a stored
        // reply.
        Frames(4);
        Answer(true);
    }

    void Answer(bool p_success, const std::string& p_text = {})
    {
        // The slot is emptied before the call, so a request made from within the reply is kept for
        // the next Answer. With nothing pending, the empty function throws std::bad_function_call.
        std::exchange(m_matchMaker.answer, {})(p_success, p_text);
        Frames(4);
    }

    /// The seat that the connection gets, if any.
    TG_Player* Join(LinkId p_link, const std::string& p_identity, const std::string& p_userId,
                    const std::string& p_address = {})
    {
        m_wire.Connect(p_link, p_identity, p_address);
        m_wire.Deliver(p_link, MsgType::Ready);
        return AskForSeat(p_link, p_userId);
    }

    TG_Player* AskForSeat(LinkId p_link, const std::string& p_userId)
    {
        m_wire.Deliver(p_link, MsgType::AddPlayer, Encode(0, 0, TG_MessagePlayerConnection{"Guest", p_userId, 4}));
        Frames();
        // Seats without an owner are skipped; null means that the connection got no seat.
        for (TG_Player* player : Game::Players())
            if (player->Owner() && player->Owner()->connectionId() == p_link)
                return player;
        return nullptr;
    }

    [[nodiscard]] bool RunToStep(GameStepType p_step)
    {
        return RunUntil([&] { return Sequencer().CurrentGameStep() == p_step; }, 5);
    }

    ScriptedTransport m_wire;
    ScriptedMatchMaker::Log m_matchMaker;
    std::vector<std::pair<std::string, std::string>> m_toasts;
};

} // namespace tg
