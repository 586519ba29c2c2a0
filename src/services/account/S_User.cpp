#include "services/account/S_User.h"

#include "services/cloud/CloudAuth.h"

namespace tg
{

void S_User::Awake() { m_auth = node().Get<CloudAuth>(); }

bool S_User::IsConnected() const { return m_auth && m_auth->IsConnected(); }

std::string S_User::UserUID() const { return IsConnected() ? m_auth->CurrentUser()->UserId : ""; }

} // namespace tg
