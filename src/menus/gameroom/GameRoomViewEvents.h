#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/core/Enum.h"

namespace tg
{

/// The bus over which the parts of the game room talk.
struct GameRoomViewEvents
{
    TG_NESTED_ENUM(GameRoomViewEvent, SHOW_LOG_IN, SHOW_CREATE_ACCOUNT, SHOW_GAME_SELECTER, SHOW_PROFILE,
                   POPUP_CHIEFTAINS, POPUP_HARBORS);

    static Event<GameRoomViewEvent>& OnGameRoomViewEvent()
    {
        static PerEngine<Event<GameRoomViewEvent>> event;
        return *event;
    }

    static void SendEvent(GameRoomViewEvent p_event) { OnGameRoomViewEvent().Raise(p_event); }
};

using GameRoomViewEvent = GameRoomViewEvents::GameRoomViewEvent;

/// Lets a button send an event.
class GameRoomViewEventSender final : public Component
{
public:
    explicit GameRoomViewEventSender(GameRoomViewEvent p_event = {}) : m_eventToSend(p_event) {}

    void SendGameRoomViewEvent() { GameRoomViewEvents::SendEvent(m_eventToSend); }

    GameRoomViewEvent m_eventToSend;
};

} // namespace tg
