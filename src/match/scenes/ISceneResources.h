#pragma once

#include <string>

namespace tg
{

/// The component that holds what scenes need loaded. A program without a window has none.
class ISceneResources
{
public:
    virtual void LoadSceneResources(const std::string& p_sceneName) = 0;
    virtual void UnloadSceneResources(const std::string& p_sceneName) = 0;
    virtual bool IsReady() const = 0;

protected:
    ~ISceneResources() = default;
};

} // namespace tg
