#include "ui/input/DialogEnterKey.h"
#include "platform/engine/draw/Visual.h"
#include "platform/engine/input/Input.h"
#include "support/EngineTest.h"

namespace tg
{
namespace
{

class DialogEnterKeyTest : public EngineTest
{
protected:
    /// A dialog whose only button writes its name.
    DialogEnterKey& Open(const std::string& p_name)
    {
        Node& root = Scenes().ActiveRoot().AddChild(p_name);
        Button& button = root.AddChild("Main").Add<Button>();
        button.OnClick.Add([this, p_name] { m_pressed += p_name; });
        auto& key = root.Add<DialogEnterKey>();
        key.m_main = button;
        return key;
    }

    /// Which buttons Enter pressed.
    std::string Enter()
    {
        Input::Post(KeyInput{Key::Enter, true});
        Input::Post(KeyInput{Key::Enter, false});
        Frames();
        return std::exchange(m_pressed, {});
    }

    std::string m_pressed;
};

TEST_F(DialogEnterKeyTest, EnterPressesTheNamedButtonOfTheDialogOnTopWhenItCanBePressed)
{
    Open("Lower");
    DialogEnterKey& upper = Open("Upper");
    Button& main = *upper.m_main;
    EXPECT_EQ(Enter(), "Upper");

    // In none of these may the dialog beneath answer in its place.
    main.SetInteractable(false);
    EXPECT_EQ(Enter(), "");
    main.SetInteractable(true);

    auto& group = upper.node().Add<CanvasGroup>(); // As the closing clip leaves it.
    group.m_blocksRaycasts = false;
    EXPECT_EQ(Enter(), "");
    group.m_blocksRaycasts = true;

    upper.m_main = {};
    EXPECT_EQ(Enter(), "");

    upper.node().SetActive(false);
    EXPECT_EQ(Enter(), "Lower");
}

} // namespace
} // namespace tg
