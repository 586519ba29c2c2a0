/*
 * Splits numbers by trial division against a table of primes that is sieved on first use and then
 * kept. The other functions work on the factor lists alone: multiplying joins and sorts two lists,
 * dividing strikes factors out, and evaluating turns a list back into a number.
 */
#include "framework/combinatorial/PrimeNumber.h"

#include <algorithm>

namespace tg::Brightfall::MathTools::PrimeNumber
{

const std::vector<int>& PrimeNumbers()
{
    static const std::vector<int> m_primeNumbers = [] {
        // The largest int has a square root just under 46341, so these primes reach past the root
        // of any argument.
        constexpr int LIMIT = 65536;
        std::vector<bool> composite(LIMIT);
        std::vector<int> primes;
        for (int number = 2; number < LIMIT; ++number)
        {
            if (composite[number])
                continue;
            primes.push_back(number);
            for (int multiple = 2 * number; multiple < LIMIT; multiple += number)
                composite[multiple] = true;
        }
        return primes;
    }();
    return m_primeNumbers;
}

Factors Factor(int i)
{
    Factors factors;
    for (auto prime = PrimeNumbers().begin(); i > 1 && prime != PrimeNumbers().end(); ++prime)
        for (; i % *prime == 0; i /= *prime)
            factors.push_back(*prime);
    // What is left has no factor up to its square root, so it is prime.
    if (i > 1)
        factors.push_back(i);
    return factors;
}

Factors MultiplyPrimeFactors(Factors lhs, const Factors& rhs)
{
    lhs.insert(lhs.end(), rhs.begin(), rhs.end());
    std::ranges::sort(lhs);
    return lhs;
}

Factors DividePrimeFactors(Factors numerator, const Factors& denominator)
{
    // Each entry strikes out one occurrence: 2, 2, 3 divided by 2 leaves 2, 3.
    for (const int factor : denominator)
        if (const auto found = std::ranges::find(numerator, factor); found != numerator.end())
            numerator.erase(found);
    return numerator;
}

std::int64_t EvaluatePrimeFactors(const Factors& value)
{
    // Unsigned, so that a product beyond 64 bits wraps instead of being undefined.
    std::uint64_t product = 1;
    for (const int factor : value)
        product *= factor;
    return static_cast<std::int64_t>(product);
}

} // namespace tg::Brightfall::MathTools::PrimeNumber
