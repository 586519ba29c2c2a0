#include "services/cloud/CloudStorage.h"

namespace tg
{

namespace
{

Routine ReportUnreachable(CloudStorage::OnDownloadFile p_delegate)
{
    co_await NextFrame();
    p_delegate(std::nullopt);
}

} // namespace

void CloudStorage::Download(const std::string&, const std::string&, OnDownloadFile p_delegate, bool)
{
    StartRoutine(ReportUnreachable(std::move(p_delegate)));
}

} // namespace tg
