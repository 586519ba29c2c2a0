#pragma once

#include "match/controller/NetworkGameController.h"
#include "match/steps/StepActions.h"

#include <nlohmann/json_fwd.hpp>

namespace tg
{

/// One device of a local match, without a window: a human seat played by a script through the operations that the
/// screens use. It reports what it sees as JSON lines on standard output.
class ScriptedPeer final : public Component
{
public:
    struct Script
    {
        TG_MessagePlayerConnection user;
        /// Empty to host.
        std::string address;
        int port = 0;
        int players = 5;
        int extensions = 1;
        /// A host starts the match once this many humans are ready.
        int humans = 1;
        /// How many frames the screens take over each update, which makes the sequencer trail the game.
        int viewFrames = 0;
        float syncTimeOut = 8;
        /// From this step on, decisions wait for `Resume`.
        std::optional<int> holdAtStep;
        /// The process kills itself that many frames after the game has reached the step.
        std::optional<int> dieAtStep;
        int dieAfterFrames = 0;
        /// Gathers goods and gold, and builds a Monument step whenever it can.
        bool builder = false;
    };

    explicit ScriptedPeer(Script p_script) : m_script(std::move(p_script)) {}

    void Resume() { m_script.holdAtStep.reset(); }
    static void Leave();
    static void Report(const char* p_event, nlohmann::json p_details);

private:
    void Start() override;
    void Update() override;

    void HandleGameDatasReady();
    void HandleView(ActionView p_kind);
    Routine Show(ActionView p_kind);
    void HandleDecision(PlayerActionEvent p_event, int p_index, bool p_possible);

    void RunLobby(NetworkGameController& p_controller);
    void Decide(TG_Player& p_player);
    CardAction ChooseCard(TG_Player& p_player) const;
    void ReportSeats();
    void ReportScores();
    void Audit();

    struct Decision
    {
        PlayerActionEvent event;
        int index;
        bool possible;
    };

    /// What only a step or a decision may change, and how far those have got.
    struct Ledger
    {
        std::vector<int> holdings;
        std::vector<int> progress;
    };

    Script m_script;
    std::optional<Decision> m_decision;
    std::optional<Ledger> m_ledger;
    std::string m_seats;
    bool m_holding = false;
    bool m_hosting = false;
    bool m_finished = false;
};

} // namespace tg
