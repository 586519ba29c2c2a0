/*
 * Builds a text report of the running match by reading the controller, the game, the sequencer and
 * the seats. GetStringGameStatus joins the configuration, the game state and one block per seat,
 * and the Print functions supply the sections of a seat's block. Lists go through the List helper,
 * which also decides what an empty list looks like. Nothing is cached here, so a report shows the
 * values at the moment of the call.
 */
#include "match/controller/GameStatusDebug.h"

#include "framework/Framework.h"
#include "match/controller/NetworkGameController.h"
#include "match/setup/GameManager.h"
#include "match/steps/GameStepController.h"
#include "rules/agent/TG_IA.h"
#include "rules/database/S_DataBase.h"
#include "rules/state/TG_Player.h"

namespace tg::GameStatusDebug
{
namespace
{

// Describes the items in order and joins the results. The separator goes between entries only, so
// callers whose entries carry their own line breaks pass an empty one.
template <class Items, class Describe>
std::string List(const Items& p_items, const char* p_separator, const char* p_empty, Describe p_describe)
{
    std::vector<std::string> texts;
    // std::size rather than a size() member, because PrintReduction passes a plain array.
    texts.reserve(std::size(p_items));
    for (const auto& item : p_items)
        texts.push_back(p_describe(item));
    return texts.empty() ? p_empty : Strings::Join(texts, p_separator);
}

// Falls back to the bare number when there is no card to describe: id 0 skips the database and
// gives "0", and an id for which the lookup returns null is printed as it is.
std::string CardText(int p_cardID)
{
    const Card* card = p_cardID != 0 ? S_DataBase::Instance()->GetCard(p_cardID) : nullptr;
    return card ? card->ToString() : std::to_string(p_cardID);
}

std::string Configuration(const Game& p_game)
{
    // Any mode other than Local is reported as online.
    return Format("<b>----- PARTIE CONFIGURATION ------</b>\n"
                  "\n - Type de partie : {0}\n - Nombre de joueurs : {1}\n - Chieftains : {2}\n - Harbors : {3}",
                  GameManager::Instance()->GameMode() == GameMode::Local ? "locale" : "online",
                  p_game.PlayerNumberGame(), p_game.IsExtensionUsed(GameExtension::Chieftains),
                  p_game.IsExtensionUsed(GameExtension::Harbors));
}

std::string State(const Game& p_game)
{
    std::string text =
        Format("\n\n<b>----- ETAT DE LA PARTIE ------</b>\n"
               "\n - State : {0}\n - Âge : {1}\n - Step ({2}): {3}\n - Cartes dans la défausse : {4}\n{5}",
               p_game.GameState(), p_game.Age(), p_game.CurrentGameStepIndex(), p_game.CurrentGameStep(),
               p_game.Discard().size(), StringCardsInList(p_game.Discard()));
    // The sequencer can be absent while a game exists; the line on waiting views is then left out
    // and the rest of the state is still reported.
    if (const GameStepController* sequencer = GameStepController::Instance())
        text += Format("\n - Views en attentes : {0}\n", sequencer->WaitingStringViewObjects());
    return text;
}

std::string Counters(const TG_Player& p_player)
{
    // The text is split over several Format calls, and the placeholder numbers start again at 0 in
    // each. A new value needs its placeholder and its argument in the same call.
    return Format("\n\nGold : {0}\n\nShields : {1}", p_player.Gold(), p_player.Shields()) +
           Format("\n\nCompas : {0}\nRoues : {1}\nTablettes : {2}\nJoker : {3}\nMask : {4}", p_player.Compas(),
                  p_player.Gears(), p_player.Tablets(), p_player.ScientificSymbolsJoker(), p_player.Masks()) +
           Format("\n\nWar age I Token : {0}\nWar age II Token : {1}\nWar age III Token : {2}",
                  p_player.WarVictoryToken_AgeI(), p_player.WarVictoryToken_AgeII(),
                  p_player.WarVictoryToken_AgeIII()) +
           Format("\nDefeat Token : {0}\nReflect Defeat Token : {1}\n\nPlay last card each age : {2}",
                  p_player.DefeatToken(), p_player.ReflectDefeatToken(), p_player.PlayLastCard());
}

// Writes one seat's block: pending action, monument, the list sections, counters and scores. It
// reads the agent of human seats as well as computer ones, since the caller passes every seat it
// found without looking at its type.
std::string Seat(const TG_Player& p_player, const Game& p_game)
{
    const CardAction& action = p_player.NextAction();
    // May be null; the name is then printed as "null", while the id beside it still shows which
    // monument was asked for.
    const Monument* monument = S_DataBase::Instance()->GetMonument(p_player.MonumentID());
    const TG_IA& agent = p_player.IA();

    std::string text = Format("\n\n### Joueur : {0} ({1}) ###", p_player, p_player.IsServer() ? "Server" : "Client");
    text += Format("\n\nCard Action :\n\n{0}\n{1}\n{2}", action.ActionType, CardText(action.CardID),
                   PaymentHelper::ToString(action.Payment));
    text += Format("\n\nCurrent action : {0}", p_player.GetNextPlayerActionEventToResolve());
    text += Format("\n\nMonument : {0} ({1}) MonumentFace : {2}\nEtape(s) construite(s) : {3}",
                   monument ? monument->Name() : "null", p_player.MonumentID(), p_player.MonumentFace(),
                   p_player.MonumentStepsBuild());

    // Every section is turned into text here, before the loop adds the first one. Where the model
    // and the agent both hold a list, the two stand next to each other so that a difference
    // between them is easy to spot.
    const std::pair<const char*, std::string> sections[] = {
        {"Board (Model) :", StringCardsInList(p_player.Board())},
        {"PlayerBoard (IA) :", StringCardsInList(agent.PlayerBoard())},
        {"Main (Model):", StringCardsInList(p_game.GetHandForPlayer(p_player.Order()), "")},
        {"PlayableHandCards (IA):", StringCardsInList(agent.PlayableHandCards())},
        {"HeroesHandCards (Model):", StringCardsInList(p_player.Heroes())},
        {"PlayableHeroesHandCards (IA):", StringCardsInList(agent.PlayableHeroesHandCards())},
        {"Clones (Model):", PrintClones(p_player)},
        {"Resources powers (Model):", PrintRscPowers(p_player)},
        {"Player Resource (Model):", agent.PrintPlayerResources()},
        {"Liste des réductions (Model):", PrintReduction(p_player)},
        {"Cartes gratuites (Model):", PrintFreeElement(p_player)},
        {"Liste des réductions (Model):", PrintCommerce(p_player)}};
    for (const auto& [heading, content] : sections)
        text += Format("\n\n{0}\n{1}", heading, content);
    return text + Counters(p_player) + "\n\nScores" + PrintScores(p_player);
}

} // namespace

// Can be called at any time: without a controller, or with a controller that has no game yet, it
// returns a short fixed text instead of a report.
std::string GetStringGameStatus()
{
    const NetworkGameController* controller = NetworkGameController::Instance();
    const Game* game = controller ? controller->TG_Game() : nullptr;
    if (!game)
        return "Not ingame";

    std::string text = Configuration(*game) + State(*game) + "\n\n<b>----- ETATS DES JOUEURS ------</b>\n";
    // A seat whose player left in the last frame reads null: a report written then still tells of the others.
    std::vector<const TG_Player*> players;
    // Null entries are dropped before counting, so the number printed below is that of the seats
    // described: four entries of which one is null give 3, followed by three blocks.
    for (const TG_Player* player : NetworkGameController::Players())
        if (player)
            players.push_back(player);
    // The configuration and the state are still returned when no seat is left to describe.
    if (players.empty())
        return text + "\n!!!!! NO PLAYERS FOUND";
    text += Format("\nNombre d'objets joueurs dans la scène : {0}", players.size());
    for (const TG_Player* player : players)
        text += Seat(*player, *game);
    return text;
}

// The report is passed as an argument and not as the format itself, so that braces inside it, in a
// player's name for instance, are not taken for placeholders.
void PrintStateDebug() { Trace::Log("{0}", GetStringGameStatus()); }

std::string StringCardsInList(std::span<const int> p_cardIDs, const char* p_empty)
{
    return List(p_cardIDs, ", ", p_empty, CardText);
}

// The agent's cards carry their card object, so this overload needs no database lookup and has no
// fallback to a bare id.
std::string StringCardsInList(std::span<const TG_IACard> p_cards)
{
    return List(p_cards, ", ", "None", [](const TG_IACard& p_card) { return p_card.card().ToString(); });
}

std::string PrintClones(const TG_Player& p_player)
{
    // An entry begins with its own line break, hence the empty separator. An empty list gives
    // "None" without a break.
    return List(p_player.ClonesLink(), "", "None", [](const CloneLink& p_link) {
        return Format("\n{0} (id:{1}) --> {2} (id:{3})", p_link.SourceElement, p_link.SourceID, p_link.ClonedElement,
                      p_link.ClonedID);
    });
}

std::string PrintRscPowers(const TG_Player& p_player)
{
    // Prints raw ids without looking them up. An empty list leaves nothing after its label, so the
    // three labels are present in any case.
    const auto ids = [](const std::vector<int>& p_ids) {
        return List(p_ids, ", ", "", [](int p_id) { return std::to_string(p_id); });
    };
    return Format("PowerResourcesSelf : {0}\nPowerResourcesSelfConditional : {1}\nPowerResourceSellable : {2}",
                  ids(p_player.PowerResourcesSelf()), ids(p_player.PowerResourcesSelfConditional()),
                  ids(p_player.PowerResourceSellable()));
}

std::string PrintReduction(const TG_Player& p_player)
{
    // The fixed rows of the table. The array is never empty, so the empty text given to List below
    // is not used, and a subject without a reduction still gets its row.
    constexpr std::pair<const char*, Element> SUBJECTS[] = {{"<color=black>Card Black</color>", Element::Black},
                                                            {"<color=blue>Card Blue</color>", Element::Blue},
                                                            {"<color=green>Card Green</color>", Element::Green},
                                                            {"<color=red>Card Red</color>", Element::Red},
                                                            {"<color=purple>Card Purple</color>", Element::Purple},
                                                            {"<color=white>Card White</color>", Element::White},
                                                            {"MonumentStep", Element::MonumentStep}};
    return List(SUBJECTS, "\n", "", [&](const auto& p_subject) {
        // The pair holds the gold reduction first and the resource reduction second. A pair of 1
        // and 2 for the monument step reads "MonumentStep --> Gold (-1) / Resource  (-2)".
        const auto [gold, resources] = p_player.GetReductionCost(p_subject.second);
        return Format("{0} --> Gold (-{1}) / Resource  (-{2})", p_subject.first, gold, resources);
    });
}

std::string PrintFreeElement(const TG_Player& p_player)
{
    // Here an entry ends with its line break instead of beginning with one, so a filled list
    // leaves a break at its end. A grant whose power is exhausted stays in the list and is marked.
    return List(p_player.FreeCardsFromPower(), "", "None", [](const TG_Player::FreeCardFromPower& p_grant) {
        return Format("{0}{1}\n", p_grant.FreeElement, TG_Player::IsExhausted(p_grant.Power) ? " - Epuisé" : "");
    });
}

std::string PrintCommerce(const TG_Player& p_player)
{
    // Placeholders 0 to 2 belong to the left neighbour and 3 to 5 to the right one; the arguments
    // must keep that order.
    return Format("GAUCHE Matières premières : {0} / Matières manufacturées : {1} / Réduction : {2} \n"
                  "DROITE  Matières premières : {3} / Matières manufacturées : {4} / Réduction : {5}",
                  p_player.LeftCommerceCostPrimaryMat(), p_player.LeftCommerceCostManufacturedMat(),
                  p_player.LeftCommerceReduction(), p_player.RightCommerceCostPrimaryMat(),
                  p_player.RightCommerceCostManufacturedMat(), p_player.RightCommerceReduction());
}

std::string PrintScores(const TG_Player& p_player)
{
    // Entries begin with a line break, so they can follow the "Scores" heading directly; "None"
    // lands on the same line as that heading.
    return List(p_player.ScoresByTheme(), "", "None", [](const TG_Player::ScoreByTheme& p_score) {
        return Format("\n{0} : {1}", p_score.ScoreTheme, p_score.Value);
    });
}

} // namespace tg::GameStatusDebug
