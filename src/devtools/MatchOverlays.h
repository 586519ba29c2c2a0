#pragma once

#include "rules/model/CardAction.h"
#include "views/BasePlayerView.h"

namespace tg
{

class Image;
class NetworkGameController;
class Text;

// Labels for developers, refreshed every frame. The first three write to the label on their own node.

class GameInfos final : public Component
{
    void Update() override;
};

class StateSyncInfos final : public Component
{
    void Update() override;
};

/// Leaves its label as it is.
class MatchInfos final : public Component
{
};

class NetworkGameInfoUI final : public Component
{
public:
    Ref<Text> m_txtDecks;
    Ref<Text> m_txtHands;
    Ref<Text> m_extension;

private:
    void Update() override;

    Ref<Game> m_game;
};

/// Whether this peer is the host, and of which relay match.
class ViewConnectionID final : public Component
{
public:
    Ref<NetworkGameController> m_gameCtrl;
    Ref<Text> m_text;

private:
    void Update() override;
    std::string Describe() const;
};

/// Names the type of a chosen action.
class PNL_CarteSelected final : public Component
{
public:
    void Init(CardActionType p_type);

    Ref<Text> m_text;
};

// Markers for developer scenes, without behaviour of their own.

class FakePlayerCreator final : public Component
{
};

class AutoStepView final : public Component
{
public:
    Ref<Image> m_imageToColorize;
    Ref<NetworkGameController> m_netGameController;
};

class SetMonumentsButtonView final : public BasePlayerView
{
public:
    void ApplyMonumentConfig() {}
};

} // namespace tg
