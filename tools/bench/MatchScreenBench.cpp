/*
 * Measures frames of a full match in its last age while a card is dragged over the table. The
 * agent first plays the local seat up to a set point, with a frame between its actions; then each
 * measured frame moves the pointer, runs the engine and draws. A manual clock and a fixed seed
 * keep game time independent of the machine's speed.
 */
#include "common/WindowlessMatch.h"
#include "framework/Configuration.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/sdl/Handles.h"
#include "platform/engine/sdl/Window.h"
#include "rules/agent/TG_IA.h"
#include "scenes/SceneCatalog.h"
#include "views/screen/GameView.h"
#include "views/screen/PlayerView.h"
#include "views/table/cards/CardView.h"
#include "views/table/cards/PlayerHandView.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <unistd.h>

namespace tg
{
namespace
{

constexpr int ALL_EXTENSIONS = 15;

/// Lets the agent play the human's seat up to the fourth turn of age III. False until then.
bool PlayTowardsTheLastAge()
{
    const NetworkGameController* controller = NetworkGameController::Instance();
    if (!controller || !controller->AreDatasSynced())
        return false;
    Game& game = *controller->TG_Game();
    if (game.GameState() == Game::GameStateType::LOBBY)
        game.StartGame();
    TG_Player& me = *NetworkGameController::LocalPlayer();
    if (me.GetNextPlayerActionEventToResolve() != PlayerActionEvent::SetCardAction)
        me.ForcePlay();
    else if (game.Age() == AgeType::AGE_3 && me.PlayerHand().size() == 5)
        return true;
    else
        me.HA_SelectCardFromHand(me.IA().ChooseBestAction());
    return false;
}

// Needs at least one value. For the 600 frames measured here it picks index 594, with five values
// ranked above it.
double Percentile99(std::vector<double> p_values)
{
    std::ranges::sort(p_values);
    return p_values[p_values.size() * 99 / 100];
}

/// Seven players, with a card being dragged round the table.
void LastAgeOnScreen(benchmark::State& p_state)
{
    const auto folder = std::filesystem::temp_directory_path() / Format("tollgard-bench-{0}", getpid());
    std::filesystem::create_directories(folder);
    {
        const auto clock = std::make_shared<ManualClock>();
        Engine engine({.dataFolder = folder, .clock = clock, .seed = 1});
        Window window({.size = Vec2{1600, 900}, .offscreen = true});
        const auto frame = [&] {
            clock->Advance(1.0 / 60);
            engine.Frame();
        };
        const auto draw = [&] {
            window.Draw();
            // OpenGL may return before the drawing is done; glFinish waits for it, so that its
            // cost falls within the measured frame.
            reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))();
        };

        Configuration::Override("server", "none");
        SceneCatalog::Register();
        SceneCatalog::Start("Controls");
        frame();
        WindowlessMatch::Host(Game::NB_PLAYER_MAX, ALL_EXTENSIONS);
        while (!PlayTowardsTheLastAge())
            frame();
        // One second of game time passes and one picture is drawn before measuring, which keeps
        // first-time work out of the figures.
        for (int i = 0; i < 60; ++i)
            frame();
        draw();

        const CardView& card = *Scenes().Find<GameView>()->playerView().playerHandView().GetCardsViews().at(0);
        // No Up phase is ever posted, so the card stays held for the whole run.
        Input::Post(PointerInput{PointerInput::Phase::Down, card.node().WorldRect().Center()});
        std::vector<double> whole, undrawn;
        for (auto _ : p_state) // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark reads no iteration value
        {
            // The count of finished frames drives the angle. At 0.03 radians a frame, a lap of the
            // ellipse takes about 209 frames.
            const float angle = 0.03f * float(whole.size());
            Input::Post(
                PointerInput{PointerInput::Phase::Move, {960 + 860 * std::cos(angle), 450 + 350 * std::sin(angle)}});
            const auto start = std::chrono::steady_clock::now();
            const auto elapsed = [&] {
                return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            };
            frame();
            // Both readings share one start: this one stops before drawing, the next includes it.
            undrawn.push_back(elapsed());
            draw();
            whole.push_back(elapsed());
        }
        p_state.counters["p99_ms"] = Percentile99(whole);
        p_state.counters["p99_outside_drawing_ms"] = Percentile99(undrawn);
    }
    std::filesystem::remove_all(folder);
}

BENCHMARK(LastAgeOnScreen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(600);

} // namespace
} // namespace tg
