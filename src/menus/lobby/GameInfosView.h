#pragma once

#include "rules/model/Enums.h"
#include "views/BasePlayerView.h"

namespace tg
{

class FontSwitcher;
class Image;
class PictoConfigView;
class Text;

/// A badge that tells how the match is played. A mode or expansion without a badge leaves it as it is.
class GameInfoView final : public BaseSortingLayer
{
public:
    void InitGameInfo(GameMode p_gameMode);
    void InitGameInfo(GameExtension p_extension);

    Ref<FontSwitcher> m_txtGameInfoTitle;
    Ref<Image> m_illustrationGameInfo;
    std::string m_spriteGameModeOnline = "Online";
    std::string m_spriteGameModeLocal = "PartieLocale";
    std::string m_spriteGameExtensionChieftains = "Chieftains";
    std::string m_spriteGameExtensionHarbors = "Harbors";

private:
    void Show(const char* p_titleKey, const std::string& p_sprite);
};

namespace Tollgard
{

/// The row of badges: the mode, then each expansion in use.
class GameInfosView final : public BasePlayerView
{
public:
    Template m_gameInfoTemplate;
    Ref<Node> m_gameInfoContener;

private:
    void RegisterView() override;
    void UnregisterView() override { CleanGameInfos(); }

    GameInfoView& AddBadge();
    void CleanGameInfos();
};

} // namespace Tollgard

/// Lights the pictograms of the match's options, as soon as there is a game.
class GameInfosView final : public Component
{
public:
    bool Initialized() const { return m_pictoInit; }

    Ref<PictoConfigView> m_pictoChieftains;
    Ref<PictoConfigView> m_pictoHarbors;
    Ref<PictoConfigView> m_pictoRandom;

private:
    void Update() override;

    bool m_pictoInit = false;
};

/// Writes the name of an online match in its node's label, as soon as it is known.
class GameNameView final : public Component
{
    void Update() override;
};

} // namespace tg
