/*
 * Times TG_IACost as it looks for a way to pay a mixed cost from a table of alternative goods,
 * owned by the player and both neighbours.
 */
#include "rules/agent/TG_IACost.h"
#include "rules/model/TG_Resource.h"

#include <benchmark/benchmark.h>

namespace tg
{
namespace
{

/// Worse than any table of the shipped cards: a cost of six goods, and over two million combinations of choices.
void PaymentSearchAmongManyChoices(benchmark::State& p_state)
{
    using enum Element;
    std::vector<ProductionEntry> table;
    // Adds one entry to the table; its goods are alternatives, and each counts for one unit.
    const auto offer = [&](TG_Range p_owner, const std::vector<Element>& p_choices) {
        table.emplace_back();
        for (const Element good : p_choices)
            table.back().push_back({good, p_owner, 1});
    };
    offer(TG_Range::Self, ElementHelper::GetElementsOfType(Resource));
    offer(TG_Range::Self, {Clay, Ore, Stone, Wood});
    offer(TG_Range::Self, {Glass, Cloth, Papyrus});
    offer(TG_Range::Self, {Glass, Cloth, Papyrus});
    // Each owner adds 3 × 2 × 2 × 2 = 24 combinations. Three owners and the 4 × 3 × 3 above make
    // 497,664, multiplied again by the number of goods in the first offer.
    for (const TG_Range owner : {TG_Range::Self, TG_Range::LeftNeighbour, TG_Range::RightNeighbour})
    {
        offer(owner, {Clay, Ore, Stone});
        offer(owner, {Ore, Wood});
        offer(owner, {Clay, Stone});
        offer(owner, {Stone, Wood});
    }

    const std::vector<TG_Resource> items{{Stone, 3}, {Clay, 1}, {Ore, 1}, {Wood, 1}, {Glass, 1}, {Cloth, 1}};
    for ([[maybe_unused]] const auto iteration : p_state)
    {
        // Built anew in each iteration, so that every search starts from an unpaid cost.
        TG_IACost cost(items, {.gold = 10, .left = {2, 2, 0}, .right = {1, 2, 0}});
        cost.PayCostWithResources(table);
        benchmark::DoNotOptimize(cost);
    }
}

BENCHMARK(PaymentSearchAmongManyChoices)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tg
