#pragma once

#include "framework/Framework.h"
#include "match/setup/MatchDomainBuilder.h"
#include "platform/engine/draw/Sprite.h"

namespace tg
{

class NetworkGameController;
class Text;
class TG_Player;

/// A player's name, green when this peer decides for it, and its gold.
class PNL_Player final : public Component
{
public:
    void SetPlayer(TG_Player* p_player);

    Ref<Text> m_textTitre;
    Ref<Text> m_textGold;

private:
    void Update() override;

    Ref<TG_Player> m_player;
};

/// Only holds the players whose lines are on show, and what such a line is made of.
class PNL_PlayersManager final : public Component
{
public:
    Ref<NetworkGameController> m_gameController;
    Template m_playerTemplate;
    std::vector<Ref<TG_Player>> m_trackedPlayers;
};

/// Files made-up results with the signed-in user's statistics.
class TestStats final : public Component
{
public:
    void TestFullData();
    void TestPartialData();
};

/// Drives one drawing property of the image on its node: "_ScaleUV", the repeats of a tiled sprite, or "_Alpha".
class ShaderTest final : public Component
{
public:
    float maValeur = 1;
    std::string Property = "_ScaleUV";

private:
    void Update() override;
};

/// Tells whether the sprite of the image on its node is drawn from the atlas, at its full size.
class TESTSpritePacker final : public Component
{
public:
    std::string spriteName;
    bool isPacked = false;
    std::string textureName;

private:
    void Update() override;

    SpritePtr m_inspected;
};

/// A view that takes five seconds over a change of gold.
class ListenerViewTester final : public Component
{
public:
    void OnGoldUpdate() { Invoke(&ListenerViewTester::ReportDone, 5); }

private:
    void ReportDone();
};

class InputFieldDebugger final : public Component
{
public:
    static constexpr const char* TAG = "InputFieldDebugger";

    void PrintEvent(const std::string& p_text) { Trace::TLogInfo(TAG, "{0}", p_text); }
};

/// Takes its node out of the scene at once.
class DebugLogViewerControllerView final : public Component
{
    void Start() override { node().Destroy(); }
};

// Markers, without behaviour of their own.

class BuildDomainTester final : public Component
{
public:
    void PrintBuildDomain() {}

    BuildType m_buildType{};
    GameMode m_gameMode{};
    bool m_chieftains = false;
    bool m_harbors = false;
    int m_players = 3;
};

class GoToUrlFromDB final : public Component
{
};

} // namespace tg
