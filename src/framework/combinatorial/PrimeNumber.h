#pragma once

#include <cstdint>
#include <vector>

/// Whole numbers as lists of prime factors, so that quotients of factorials stay exact.
namespace tg::Brightfall::MathTools::PrimeNumber
{

using Factors = std::vector<int>;

/// Those below 65536, ascending.
const std::vector<int>& PrimeNumbers();

/// Ascending; empty for 1 and below.
Factors Factor(int i);
Factors MultiplyPrimeFactors(Factors lhs, const Factors& rhs);
/// A factor that the numerator lacks is ignored.
Factors DividePrimeFactors(Factors numerator, const Factors& denominator);
std::int64_t EvaluatePrimeFactors(const Factors& value);

} // namespace tg::Brightfall::MathTools::PrimeNumber
