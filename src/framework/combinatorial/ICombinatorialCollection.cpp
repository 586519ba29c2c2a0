/*
 * Counts the distinct orders of a key list, dividing in prime factors so that the full factorials
 * are never formed.
 */
#include "framework/combinatorial/ICombinatorialCollection.h"

#include "framework/combinatorial/PrimeNumber.h"

namespace tg::Brightfall::Combinatorial
{

std::int64_t CountDistinctOrders(const std::vector<int>& p_sortedKeys)
{
    using namespace MathTools::PrimeNumber;
    Factors numerator;
    Factors denominator;
    for (int i = 1, run = 1; i < std::ssize(p_sortedKeys); ++i)
    {
        // Equal keys must be neighbours. Keys 0, 0, 2 give 2·3 over 2·1, so 3 orders.
        run = p_sortedKeys[i] == p_sortedKeys[i - 1] ? run + 1 : 1;
        numerator = MultiplyPrimeFactors(std::move(numerator), Factor(i + 1));
        denominator = MultiplyPrimeFactors(std::move(denominator), Factor(run));
    }
    return EvaluatePrimeFactors(DividePrimeFactors(std::move(numerator), denominator));
}

} // namespace tg::Brightfall::Combinatorial
