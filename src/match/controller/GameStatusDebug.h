#pragma once

#include <span>
#include <string>

namespace tg
{

class TG_IACard;
class TG_Player;

/// The running match as one rich text, for the log and for problem reports.
namespace GameStatusDebug
{

std::string GetStringGameStatus();
void PrintStateDebug();

/// `p_empty` stands for a list without a card.
std::string StringCardsInList(std::span<const int> p_cardIDs, const char* p_empty = "None");
std::string StringCardsInList(std::span<const TG_IACard> p_cards);
std::string PrintClones(const TG_Player& p_player);
std::string PrintRscPowers(const TG_Player& p_player);
std::string PrintReduction(const TG_Player& p_player);
std::string PrintFreeElement(const TG_Player& p_player);
std::string PrintCommerce(const TG_Player& p_player);
std::string PrintScores(const TG_Player& p_player);

} // namespace GameStatusDebug
} // namespace tg
