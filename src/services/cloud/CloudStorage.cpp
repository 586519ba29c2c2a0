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
    if (!data || ToBase64(Md5(*data)) != p_file.at("md5"))
        throw cloud::Error(cloud::Code::Failure, "The file does not match its digest");
    return *data;
}

template <class T> std::optional<T> Outcome(const cloud::Task<T>& p_task)
{
    return p_task.Succeeded() ? std::optional(p_task.Result()) : std::nullopt;
}

} // namespace

void CloudStorage::Download(const std::string& p_storagePath, const std::string& p_localPath, OnDownloadFile p_delegate,
                            bool p_forceDownload)
{
    StartRoutine(DownloadFile(p_storagePath, p_localPath, std::move(p_delegate), p_forceDownload));
}

Routine CloudStorage::DownloadFile(std::string p_storagePath, std::string p_localPath, OnDownloadFile p_delegate,
                                   bool p_forceDownload)
{
    const Json request = {{"path", p_storagePath}};
    if (const auto local = p_forceDownload ? std::nullopt : IO::ReadFile(p_localPath))
    {
        const auto metadata = cloudApp().link.Call(cloud::method::FileMetadata, request, ReadMetadata);
        for (float waited = 0; !metadata.IsCompleted() && waited < METADATA_TIME_OUT; waited += Time::RealDeltaTime())
            co_await NextFrame();
        if (!CheckTaskState(TAG, CloudServices::Storage, metadata, "Download file metadata"))
            co_return p_delegate(std::nullopt);
        if (FromBase64(metadata.Result().Md5Hash) == Md5(*local))
            co_return p_delegate(p_localPath);
    }

    const auto download = cloudApp().link.Call(cloud::method::Download, request, ReadCheckedData);
    while (!download.IsCompleted())
        co_await NextFrame();

    std::optional<std::string> destination;
    try
    {
        if (download.Succeeded() && IO::WriteFile(p_localPath, download.Result()))
            destination = "file://" + p_localPath;
    }
    catch (const std::exception& exception)
    {
        Trace::TLogError(TAG, "Exception encountered : {0}", exception.what());
    }
    p_delegate(destination);
}

void CloudStorage::Download(const std::string& p_storagePath, OnDownloadBytes p_delegate)
{
    cloudApp()
        .link.Call(cloud::method::Download, {{"path", p_storagePath}, {"limit", MAX_BYTES_IN_MEMORY}}, ReadCheckedData)
        .Then(this, [p_delegate](const cloud::Task<Bytes>& p_task) { p_delegate(Outcome(p_task)); });
}

void CloudStorage::Upload(const std::string& p_storagePath, ByteView p_data, OnUpload p_delegate)
{
    cloudApp()
        .link.Call(cloud::method::Upload, {{"path", p_storagePath}, {"data", ToBase64(p_data)}}, ReadMetadata)
        .Then(this, [p_delegate](const cloud::Task<StorageMetadata>& p_task) { p_delegate(Outcome(p_task)); });
}

} // namespace tg
