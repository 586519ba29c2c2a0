/*
 * Works out a player's score by theme from the replicated state and packs the result into a
 * statistics record. `CalculCurrentScore` resets the table, then adds tokens, gold, science,
 * Monument steps, cards and copies, each addition going to its theme and to the total alike. The
 * table is local to the peer and holds the last calculation, so `GetScore` and the record built by
 * `PlayerStats::Of` show nothing newer than that.
 */
#include "rules/state/TG_Player.h"
#include "rules/agent/TG_IA.h"
#include "rules/agent/TG_IAPower.h"
#include "rules/database/S_DataBase.h"
#include "rules/state/Game.h"
#include "rules/state/GameStats.h"
#include "rules/state/MatchContext.h"

namespace tg
{
namespace
{

constexpr int GOLD_PER_POINT = 3;

// A null step is worth 0, so callers may pass the result of a failed look-up.
int StepPoints(const MonumentStep* p_step, const TG_IA& p_agent)
{
    int points = 0;
    if (p_step)
        for (const Power* power : p_step->Powers())
            points += TG_IAPower::GetEndGameVictoryPoints(*power, p_agent);
    return points;
}

/// Whether the points printed on cards count under this theme. Science scores by its symbols alone.
bool ScoresCards(ScoreTheme p_theme, const Game* p_game)
{
    // Themes that end in the default are scored from tokens, gold, symbols or steps; letting cards
    // add to them here would mix two sources. Without a game the extension themes do not count.
    switch (p_theme)
    {
    case ScoreTheme::Civil:
    case ScoreTheme::Commerce:
    case ScoreTheme::Guilds: return true;
    case ScoreTheme::Chieftains: return p_game && p_game->IsExtensionUsed(GameExtension::Chieftains);
    case ScoreTheme::Harbors: return p_game && p_game->IsExtensionUsed(GameExtension::Harbors);
    default: return false;
    }
}

} // namespace

int TG_Player::CalculeMilitaryScore() const
{
    // Two tokens of age I, one of age II, one of age III and three defeats give 2 + 3 + 5 - 3 = 7.
    // There is no floor: defeats alone make the score negative.
    return WarVictoryToken_AgeI() + 3 * WarVictoryToken_AgeII() + 5 * WarVictoryToken_AgeIII() - DefeatToken();
}

// The division drops the remainder: 8 gold and 1 debt give 2 - 1 = 1.
int TG_Player::CalculeMoneyScore() const { return Gold() / GOLD_PER_POINT - Debts(); }
int TG_Player::CalculeScientistScore() const { return m_IA->GetBestScientificScore(); }

void TG_Player::CalculCurrentScore()
{
    const S_DataBase& rules = *S_DataBase::Instance();
    // Theme and total are raised together, which keeps the total equal to the sum of the themes.
    // It must not be called with `Total` itself, which would count the points twice.
    const auto add = [&](ScoreTheme p_theme, int p_points) {
        UpdateCurrentScore(p_theme, GetScore(p_theme) + p_points);
        UpdateCurrentScore(ScoreTheme::Total, CurrentTotalScore() + p_points);
    };
    const auto addCard = [&](int p_cardID) {
        const Card* card = rules.GetCard(p_cardID);
        if (card && card->GiveVictoryPoint() && ScoresCards(card->ScoreTheme(), m_game))
            add(card->ScoreTheme(), TG_IACard::GetEndGameVictoryPoints(card, *m_IA));
    };

    // Has to come first: `add` builds on the stored values, so a second calculation would
    // otherwise double them, and on an empty table `UpdateCurrentScore` would throw.
    InitScoresTheme();
    add(ScoreTheme::Military, CalculeMilitaryScore());
    add(ScoreTheme::Money, CalculeMoneyScore());
    add(ScoreTheme::Scientist, CalculeScientistScore());
    if (const tg::MonumentFace* face = GetMonumentFace())
        for (std::size_t index = 0; index < std::min(m_monumentStepsBuilt.size(), face->Steps().size()); ++index)
            add(ScoreTheme::Monument, StepPoints(face->Steps()[index], *m_IA));
    for (const int cardID : Board())
        addCard(cardID);
    for (const CloneLink& link : ClonesLink())
    {
        // A copied purple or white card scores as if it lay on the board, and a copied Monument
        // step as if it had been built. Copies of other elements add nothing here.
        if (link.ClonedElement == Element::Purple || link.ClonedElement == Element::White)
            addCard(link.ClonedID);
        else if (link.ClonedElement == Element::MonumentStep)
            add(ScoreTheme::Monument, StepPoints(rules.GetMonumentStep(link.ClonedID), *m_IA));
    }
}

void TG_Player::InitScoresTheme()
{
    // The table is later indexed by the theme's number, so `EnumValues` must yield the themes in
    // numeric order from 0, without gaps.
    m_scoresByTheme.clear();
    for (const ScoreTheme theme : EnumValues<ScoreTheme>())
        m_scoresByTheme.push_back({0, theme});
}

void TG_Player::UpdateCurrentScore(ScoreTheme p_theme, int p_value)
{
    m_scoresByTheme.at(ToInt(p_theme)) = {p_value, p_theme};
}

int TG_Player::GetScore(ScoreTheme p_theme) const
{
    const int index = ToInt(p_theme);
    // Before the first calculation the table is empty and every theme reads 0.
    return index >= 0 && index < std::ssize(m_scoresByTheme) ? m_scoresByTheme[index].Value : 0;
}

GameStats::PlayerStats GameStats::PlayerStats::Of(const TG_Player& p_player, const Game& p_game)
{
    std::vector<std::string> opponents;
    for (const auto& other : Game::Players())
        if (other != &p_player && !other->isIA())
            opponents.push_back(other->ID());

    // The `warToken` fields hold counts, though their names carry each token's worth: one token of
    // age II is stored as 1 in `warToken3` and adds 3 to the military score.
    return {.gameMode = ToInt(p_game.GameMode()),
            .extensions = p_game.ExtentionFlags(),
            .playerCount = p_game.PlayerNumberGame(),
            .position = p_player.Position,
            .monument = p_player.MonumentID(),
            .monumentFace = p_player.MonumentFace(),
            .monumentStepsBuilt = p_player.MonumentStepsBuild(),
            .gameID = MatchContext::Current().GameID(),
            .opponents = std::move(opponents),
            .scoreMilitaire = p_player.GetScore(ScoreTheme::Military),
            .scoreTresor = p_player.GetScore(ScoreTheme::Money),
            .scoreMonument = p_player.GetScore(ScoreTheme::Monument),
            .scoreCivil = p_player.GetScore(ScoreTheme::Civil),
            .scoreCommerce = p_player.GetScore(ScoreTheme::Commerce),
            .scoreScientifique = p_player.GetScore(ScoreTheme::Scientist),
            .scoreGuildes = p_player.GetScore(ScoreTheme::Guilds),
            .scoreChieftains = p_player.GetScore(ScoreTheme::Chieftains),
            .scoreHarbors = p_player.GetScore(ScoreTheme::Harbors),
            .cards = p_player.Board(),
            .gold = p_player.Gold(),
            .debts = p_player.Debts(),
            .warToken1 = p_player.WarVictoryToken_AgeI(),
            .warToken3 = p_player.WarVictoryToken_AgeII(),
            .warToken5 = p_player.WarVictoryToken_AgeIII(),
            .defeatToken = p_player.DefeatToken(),
            .shields = p_player.Shields()};
}

// Dereferences the game, so it must be bound by then.
void TG_Player::SendGameStats() const { GameStats::SaveGameStats(GameStats::PlayerStats::Of(*this, *m_game)); }

} // namespace tg
