#pragma once

#include "framework/io/Bytes.h"
#include "services/cloud/Cloud.h"

namespace tg
{

struct StorageMetadata
{
    std::size_t SizeBytes = 0;
    /// In Base64.
    std::string Md5Hash;
};

/// The back end's file storage. Every callback gets none on failure.
class CloudStorage : public Cloud
{
public:
    static constexpr const char* TAG = "BF-CloudStorage";
    static constexpr std::size_t MAX_BYTES_IN_MEMORY = 1 << 20;
    static constexpr float METADATA_TIME_OUT = 10;

    /// Gets the local path when the copy was current, and "file://" and the path when it was downloaded.
    using OnDownloadFile = Delegate<const std::optional<std::string>&>;
    using OnDownloadBytes = Delegate<const std::optional<Bytes>&>;
    using OnUpload = Delegate<const std::optional<StorageMetadata>&>;

    /// Brings the local file up to date with the stored one. A failure leaves it as it was.
    virtual void Download(const std::string& p_storagePath, const std::string& p_localPath, OnDownloadFile p_delegate,
                          bool p_forceDownload);
    void Download(const std::string& p_storagePath, OnDownloadBytes p_delegate);
    /// Only an administrator may.
    void Upload(const std::string& p_storagePath, ByteView p_data, OnUpload p_delegate = {});

private:
    // Each waits for the wrapper to be ready before it asks.
    Routine DownloadFile(std::string p_storagePath, std::string p_localPath, OnDownloadFile p_delegate,
                         bool p_forceDownload);
    Routine DownloadBytes(std::string p_storagePath, OnDownloadBytes p_delegate);
    Routine UploadBytes(std::string p_storagePath, Bytes p_data, OnUpload p_delegate);
};

} // namespace tg
