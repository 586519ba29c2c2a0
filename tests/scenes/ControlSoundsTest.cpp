/*
 * Presses real controls in a small scene and compares the names of the audio sources that play on
 * the way down and on the way up. Tap does the listening and leaves time for the effects to end,
 * so calls can follow one another without hearing each other's sounds.
 */
#include "../ui/PointerTest.h"
#include "scenes/kit/Kit.h"
#include "scenes/services/SceneSound.h"

namespace tg
{
namespace
{

struct ControlSoundsTest : PointerTest
{
    /// The effects that sound now, by name.
    static std::vector<std::string> Playing()
    {
        std::vector<std::string> names;
        // Music is left out by its bus, so a track in the background does not count as an effect
        // of a control.
        for (const AudioSource* source : Scenes().FindAll<AudioSource>())
            if (source->IsPlaying() && source->m_bus != AudioBus::Music)
                names.push_back(source->name());
        return names;
    }

    /// Presses and releases the centre of a node, and answers what each half sounded.
    std::pair<std::vector<std::string>, std::vector<std::string>> Tap(const Node& p_node)
    {
        const Vec2 centre = p_node.WorldRect().Center();
        Press(centre);
        std::vector<std::string> down = Playing();
        Release();
        std::vector<std::string> both = Playing();
        // A press sound may still be playing at the release, so names already heard on the way
        // down are removed. An effect with the same name on both halves would therefore be
        // reported for the press alone.
        std::erase_if(both, [&](const std::string& p_name) { return std::ranges::count(down, p_name) > 0; });
        RunFor(2);
        return {down, both};
    }
};

TEST_F(ControlSoundsTest, EachControlClicksWithItsOwnSoundAndADisabledOneIsQuiet)
{
    Ref<Node> primary, secondary, disabled, knob;
    LoadScene("Sounds", [&](Node& p_root) {
        // Switched off so that the first Tap hears its control and not the scene's own start.
        SceneSound::ForMenu(p_root).m_playOnLevelLoad = false;
        const auto column = Column(p_root, "Column", 40).Inset(400, 100);
        primary = PrimaryButton(column, "TXT_OK");
        secondary = SecondaryButton(column, "TXT_Cancel");
        disabled = SecondaryButton(column, "TXT_Back").Disabled();
        knob = Switch(column, "Switch", false);
    });
    Frames();

    using Heard = std::vector<std::string>;
    EXPECT_EQ(Tap(*primary), std::pair(Heard{"BigMetalButtonClickDown"}, Heard{"BigMetalButtonClickUp"}));
    EXPECT_EQ(Tap(*secondary), std::pair(Heard{"BaseButtonClickDown"}, Heard{"BaseButtonClickUp"}));
    EXPECT_EQ(Tap(*disabled), std::pair(Heard{}, Heard{}));
    // The switch is heard as it lets go, turning on and then off.
    EXPECT_EQ(Tap(*knob), std::pair(Heard{}, Heard{"SwitchOn"}));
    EXPECT_EQ(Tap(*knob), std::pair(Heard{}, Heard{"SwitchOff"}));

    // The same button now sounds like the other secondary one, which shows that its silence came
    // from being disabled and not from a missing sound.
    disabled->Get<Button>()->SetInteractable(true);
    Frames();
    EXPECT_EQ(Tap(*disabled), std::pair(Heard{"BaseButtonClickDown"}, Heard{"BaseButtonClickUp"}));
}

} // namespace
} // namespace tg
