#include "platform/engine/sdl/SdlEvents.h"
#include "platform/engine/input/Input.h"
#include "support/EngineTest.h"

#include <SDL.h>

namespace tg
{
namespace
{

struct Stroke
{
    SDL_EventType type;
    SDL_Keycode key;
    Uint16 mod = KMOD_NONE;
};

/// SDL's own queue, without a window: what the keyboard sends goes through the same translation as in the game.
class SdlEventsTest : public EngineTest
{
protected:
    SdlEventsTest() { SDL_InitSubSystem(SDL_INIT_EVENTS); }
    ~SdlEventsTest() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

    /// Whether the game saw Enter go up once the strokes reached it.
    bool EnterReleasedAfter(std::initializer_list<Stroke> p_strokes)
    {
        for (const Stroke& stroke : p_strokes)
        {
            SDL_Event event{};
            event.type = stroke.type;
            event.key.state = stroke.type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.key.keysym.sym = stroke.key;
            event.key.keysym.mod = stroke.mod;
            SDL_PushEvent(&event);
        }
        m_events.Poll(nullptr, {1600, 900}, Affine{});
        Frames(1);
        return Input::WasKeyReleased(Key::Enter);
    }

    SdlEvents m_events;
};

TEST_F(SdlEventsTest, TheKeysThatSwitchFullScreenReachNothingElse)
{
    EXPECT_TRUE(EnterReleasedAfter({{SDL_KEYDOWN, SDLK_RETURN}, {SDL_KEYUP, SDLK_RETURN}}));
    EXPECT_FALSE(EnterReleasedAfter({{SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT}, {SDL_KEYUP, SDLK_RETURN, KMOD_LALT}}));
    // Alt goes up first: Enter's release still belongs to the switch, and so do its repeats.
    EXPECT_FALSE(EnterReleasedAfter({{SDL_KEYDOWN, SDLK_LALT, KMOD_LALT},
                                     {SDL_KEYDOWN, SDLK_KP_ENTER, KMOD_LALT},
                                     {SDL_KEYUP, SDLK_LALT},
                                     {SDL_KEYDOWN, SDLK_KP_ENTER},
                                     {SDL_KEYUP, SDLK_KP_ENTER}}));
    // Once it is done, Enter is Enter again.
    EXPECT_TRUE(EnterReleasedAfter({{SDL_KEYDOWN, SDLK_KP_ENTER}, {SDL_KEYUP, SDLK_KP_ENTER}}));
}

} // namespace
} // namespace tg
