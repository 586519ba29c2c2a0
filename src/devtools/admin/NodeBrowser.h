#pragma once

#include "devtools/admin/DataSnapShotElement.h"

namespace tg
{

class InputField;

/// Lists the children of any path of the database, as far as the signed-in account may read it.
class NodeBrowser final : public SnapshotList
{
public:
    void OnListChildren();

    Ref<Button> listChildrenButton;
    Ref<InputField> nodeIF;

private:
    void Start() override;
    void Open(const cloud::DataSnapshot& p_child) override { ShowChildren(p_child); }
};

} // namespace tg
