#pragma once

#include "framework/Application.h"
#include "framework/Framework.h"
#include "platform/engine/draw/Text.h"

namespace tg
{

/// Writes the version and the build number on its node's label.
class ApplicationVersionView final : public Component
{
private:
    void OnEnable() override
    {
        if (Text* label = node().Get<Text>())
            label->SetText(Format("v{0}({1})", Application::Version(), CurrentBuildNumber::version));
    }
};

} // namespace tg
