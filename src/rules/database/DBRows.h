#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The rows of the data files. A field is named after its JSON key, and a key left out reads as zero or empty.
namespace tg
{

struct DBPower
{
    std::string ToString() const;

    std::string PowerID{};
    int Effect = 0;
    int Source = 0;
    int SrcElement = 0;
    int Destination = 0;
    std::vector<int> DestElements{};
    std::string Value{};
    int Timing = 0;
    int Frequency = 0;
    std::string Conditions{};
    int CondMode = 0;
    std::string Cost{};
    int CostMode = 0;
};

struct DBCard
{
    std::string CardID{};
    int Expansion = 0;
    std::vector<int> Age{};
    int Color = 0;
    std::vector<int> Powers{};
    std::string Payement{};
    std::vector<int> ChainFrom{};
    std::vector<int> ChainTo{};
    std::string Players{};
};

struct DBMonumentStep
{
    std::string MonumentStepID{};
    std::vector<int> Powers{};
    std::string Payement{};
};

struct DBMonument
{
    std::string MonumentID{};
    int Expansion = 0;
    std::vector<int> Powers_A{};
    std::vector<int> Steps_A{};
    std::vector<int> Powers_B{};
    std::vector<int> Steps_B{};
};

struct DBString
{
    std::string StringID{};
    std::string String{};
};

/// None unless the text is {"Items":[rows]}. Defined for the five row types above.
template <class Row> std::optional<std::vector<Row>> ParseRows(const std::string& p_json);

} // namespace tg
