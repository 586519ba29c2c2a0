/*
 * Moves files between the back end and the game. Each public call starts a routine that waits for
 * the wrapper to be initialized, sends its request, looks at the task once a frame and finally
 * tells the delegate. Downloaded data is checked against its digest before anyone gets it, and a
 * local copy whose digest matches the stored one is not downloaded again.
 */
#include "services/cloud/CloudStorage.h"

#include "framework/Framework.h"
#include "framework/io/IO.h"
#include "platform/cloud/App.h"

namespace tg
{
namespace
{

using cloud::Json;

StorageMetadata ReadMetadata(const Json& p_file) { return {p_file.at("size"), p_file.at("md5")}; }

Bytes ReadCheckedData(const Json& p_file)
{
    const auto data = FromBase64(p_file.at("data").get<std::string>());
    // Text that is not valid Base64 gives no data and is refused like a wrong digest.
    if (!data || ToBase64(Md5(*data)) != p_file.at("md5"))
        throw cloud::Error(cloud::Code::Failure, "The file does not match its digest");
    return *data;
}

template <class T> std::optional<T> Outcome(const cloud::Task<T>& p_task)
{
    return p_task.Succeeded() ? std::optional(p_task.Result()) : std::nullopt;
}

template <class Delegate, class Value> void Tell(const Delegate& p_delegate, const Value& p_value)
{
    // The delegate may be empty, as it is by default for `Upload`.
    if (p_delegate)
        p_delegate(p_value);
}

} // namespace

void CloudStorage::Download(const std::string& p_storagePath, const std::string& p_localPath, OnDownloadFile p_delegate,
                            bool p_forceDownload)
{
    StartRoutine(DownloadFile(p_storagePath, p_localPath, std::move(p_delegate), p_forceDownload));
}

// The parameters are values because the routine outlives the call that started it, and references
// to the caller's strings could dangle.
Routine CloudStorage::DownloadFile(std::string p_storagePath, std::string p_localPath, OnDownloadFile p_delegate,
                                   bool p_forceDownload)
{
    while (!IsInitialized())
        co_await NextFrame();
    const Json request = {{"path", p_storagePath}};
    // A forced download, or a local file that cannot be read, skips the comparison and goes
    // straight to the download.
    if (const auto local = p_forceDownload ? std::nullopt : IO::ReadFile(p_localPath))
    {
        const auto metadata = cloudApp().link.Call(cloud::method::FileMetadata, request, ReadMetadata);
        for (float waited = 0; !metadata.IsCompleted() && waited < METADATA_TIME_OUT; waited += Time::RealDeltaTime())
            co_await NextFrame();
        // When the metadata fails, the routine ends with none and does not try the download.
        if (!CheckTaskState(TAG, CloudServices::Storage, metadata, "Download file metadata"))
            co_return Tell(p_delegate, std::optional<std::string>());
        if (FromBase64(metadata.Result().Md5Hash) == Md5(*local))
            co_return Tell(p_delegate, std::optional(p_localPath));
    }

    const auto download = cloudApp().link.Call(cloud::method::Download, request, ReadCheckedData);
    // Unlike the wait for the metadata, this one has no time limit, since a large file may take
    // long.
    while (!download.IsCompleted())
        co_await NextFrame();

    std::optional<std::string> destination;
    // An exception is caught here so that the delegate still gets its answer.
    try
    {
        if (CheckTaskState(TAG, CloudServices::Storage, download, "Download file") &&
            IO::WriteFile(p_localPath, download.Result()))
            destination = "file://" + p_localPath;
    }
    catch (const std::exception& exception)
    {
        Trace::TLogError(TAG, "Exception encountered : {0}", exception.what());
    }
    Tell(p_delegate, destination);
}

void CloudStorage::Download(const std::string& p_storagePath, OnDownloadBytes p_delegate)
{
    StartRoutine(DownloadBytes(p_storagePath, std::move(p_delegate)));
}

Routine CloudStorage::DownloadBytes(std::string p_storagePath, OnDownloadBytes p_delegate)
{
    while (!IsInitialized())
        co_await NextFrame();
    // A file too large to hold, or one that is missing, is simply none: the caller has nothing to report.
    const auto download = cloudApp().link.Call(
        cloud::method::Download, {{"path", p_storagePath}, {"limit", MAX_BYTES_IN_MEMORY}}, ReadCheckedData);
    while (!download.IsCompleted())
        co_await NextFrame();
    Tell(p_delegate, Outcome(download));
}

void CloudStorage::Upload(const std::string& p_storagePath, ByteView p_data, OnUpload p_delegate)
{
    // The bytes are copied, as the view may end before the routine has sent them.
    StartRoutine(UploadBytes(p_storagePath, Bytes(p_data.begin(), p_data.end()), std::move(p_delegate)));
}

Routine CloudStorage::UploadBytes(std::string p_storagePath, Bytes p_data, OnUpload p_delegate)
{
    while (!IsInitialized())
        co_await NextFrame();
    const auto upload = cloudApp().link.Call(cloud::method::Upload,
                                             {{"path", p_storagePath}, {"data", ToBase64(p_data)}}, ReadMetadata);
    while (!upload.IsCompleted())
        co_await NextFrame();
    const bool stored = CheckTaskState(TAG, CloudServices::Storage, upload, "Upload file");
    Tell(p_delegate, stored ? Outcome(upload) : std::nullopt);
}

} // namespace tg
