/*
 * Passes the path typed in the input field to the user service's database and, if a reference
 * comes back, lets the inherited list read at most 100 of its children; a missing field or
 * reference ends in a console error.
 */
#include "devtools/admin/NodeBrowser.h"

#include "platform/engine/controls/Button.h"
#include "platform/engine/controls/InputField.h"
#include "services/account/S_User.h"

namespace tg
{

using Diagnostics::Severity;

void NodeBrowser::Start()
{
    if (listChildrenButton)
        listChildrenButton->OnClick.Add(this, &NodeBrowser::OnListChildren);
}

void NodeBrowser::OnListChildren()
{
    constexpr int MAX_CHILDREN = 100;
    if (!nodeIF)
        return Console(Severity::Error, "Input Field non définit");
    Console(Severity::Info, "Get database reference for '{0}'", nodeIF->text());
    if (const CloudDB::Reference reference = S_User::Instance()->DataBase()->GetReference(nodeIF->text()))
        ReadChildren(*reference, MAX_CHILDREN);
    else
        Console(Severity::Error, "no reference founded !");
}

} // namespace tg
