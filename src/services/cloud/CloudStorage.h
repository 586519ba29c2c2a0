#pragma once

#include "platform/engine/scene/Component.h"

#include <optional>

namespace tg
{

/// The back end's file storage.
class CloudStorage : public Component
{
public:
    /// Receives the local path, or none on failure.
    using OnDownloadFile = Delegate<const std::optional<std::string>&>;

    /// Brings the local file up to date with the stored one. Without a back end it fails on the next frame.
    virtual void Download(const std::string& p_storagePath, const std::string& p_localPath, OnDownloadFile p_delegate,
                          bool p_forceDownload);
};

} // namespace tg
