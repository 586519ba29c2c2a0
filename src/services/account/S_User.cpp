#include "services/account/S_User.h"

#include "services/cloud/CloudAuth.h"
#include "services/cloud/CloudDB.h"

namespace tg
{

void S_User::Awake() { m_auth = node().Get<CloudAuth>(); }

bool S_User::IsConnected() const { return m_auth && m_auth->IsConnected(); }

CloudDB* S_User::DB() const { return node().Get<CloudDB>(); }

std::string S_User::UserUID() const { return IsConnected() ? m_auth->CurrentUser()->UserId : ""; }

} // namespace tg
