#pragma once

#include "platform/engine/scene/Node.h"

namespace tg
{

class Text;
class TG_Player;

/// Base of a label that follows one number of a player.
class TextUpdateOnPlayerValue : public Component
{
public:
    void SetFocusPlayer(TG_Player* p_player);

protected:
    /// Start and stop following `m_player`.
    virtual void Init() {}
    virtual void Desinit() {}
    /// A value above 0 also shows the node.
    void SetValue(int p_value);

    Ref<TG_Player> m_player;

private:
    Ref<Text> m_text;
};

} // namespace tg
