#pragma once

#include "platform/engine/scene/Node.h"
#include "rules/model/Enums.h"

namespace tg
{

class Animator;
class FontSwitcher;
class Image;
class ScreenBlur;

/// Tells what an expansion brings, and offers its tutorial.
class PopUpExtensionView final : public Component
{
public:
    struct ExtensionConfig
    {
        GameExtension Extension;
        /// Sprites of the game room's bundle.
        std::string IllustrationRscName;
        std::string IllustrationTitleRscName;
        std::string TextIDDescription;
    };

    /// An expansion without a record changes nothing.
    void ShowPopUp(GameExtension p_extension);
    void GoToTutorial();
    void ClosePopUp() { node().SetActive(false); }

    Ref<ScreenBlur> m_screenBlur;
    /// Has a flag "open".
    Ref<Animator> m_animator;
    Ref<Image> m_illusExtension;
    Ref<Image> m_titleIllusExtension;
    Ref<FontSwitcher> m_textDescription;
    std::vector<ExtensionConfig> m_extensionConfig;

private:
    std::optional<ExtensionConfig> m_currentExtensionConfig;
};

} // namespace tg
