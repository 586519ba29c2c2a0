#include "platform/engine/controls/Button.h"
#include "platform/engine/draw/Image.h"
#include "services/connectivity/Connectivity.h"
#include "support/EngineTest.h"
#include "ui/widgets/ConditionnalInteractable.h"
#include "ui/widgets/SliderDisableObject.h"
#include "ui/widgets/SwitchToggle.h"

namespace tg
{
namespace
{

struct WidgetsTest : EngineTest
{
    static Node& Box(Vec2 p_size) { return Node::Create("Box").Place({0, 0}, p_size); }
};

TEST_F(WidgetsTest, ASwitchAnnouncesOnlyLoudChanges)
{
    Node& node = Box({112, 56});
    auto& toggle = node.Add<SwitchToggle>();
    toggle.m_imageBackground = node.Add<Image>();
    toggle.m_toggle = node.AddChild("Knob");
    toggle.m_positionToggleOff = node.AddChild("Off").Anchors({0, 0}, {0.5f, 1});
    toggle.m_positionToggleOn = node.AddChild("On").Anchors({0.5f, 0}, {1, 1});
    std::vector<bool> announced;
    toggle.OnStateChange.Add([&](bool p_state) { announced.push_back(p_state); });

    toggle.SetState(true, true);
    toggle.SetState(true);
    EXPECT_EQ(toggle.m_imageBackground->m_sprite->name(), "SwitchON");
    EXPECT_EQ(toggle.m_toggle->WorldRect(), toggle.m_positionToggleOn->WorldRect());
    toggle.OnClick();
    EXPECT_THAT(announced, testing::ElementsAre(false));
}

TEST_F(WidgetsTest, AControlThatNeedsTheNetworkFollowsIt)
{
    using enum Connectivity::ConnectivityState;
    Node& node = Box({100, 100}).SetActive(false);
    const auto& button = node.Add<Button>();
    auto& condition = node.Add<ConditionnalInteractable>();
    condition.NeedConnectivity = true;
    node.SetActive(true);
    for (const auto state : {ManagedConnectivity, FullConnectivity, NoConnectivity, FullConnectivity})
    {
        Connectivity::SetState(state);
        EXPECT_EQ(button.interactable(), state == FullConnectivity) << state;
    }

    condition.NeedDatabaseSynch = true;
    node.SetActive(false).SetActive(true);
    EXPECT_FALSE(button.interactable());
}

TEST_F(WidgetsTest, AProgressBarHidesItsNodeWhenFull)
{
    Node& node = Box({100, 10}).SetActive(false);
    auto& timer = node.Add<SliderDisableObject>();
    timer.m_slider = node.Add<Slider>();
    timer.m_objectToDisable = node;
    for (int round = 0; round < 2; ++round)
    {
        node.SetActive(true);
        RunFor(1.5);
        EXPECT_NEAR(timer.GetPercentAnimation(), 50, 1);
        RunFor(1.6);
        EXPECT_FALSE(node.IsActiveSelf());
    }
}

} // namespace
} // namespace tg
