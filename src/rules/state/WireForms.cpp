/*
 * Turns payments, gold transactions and clone links into a bare sequence of values and back. No
 * field name goes with a value, so each Read must take the values in exactly the order and types
 * its Write sent them. Elements go out as plain ints through ToInt, and coming in they all pass
 * through ReadElement.
 */
#include "rules/state/WireForms.h"

#include <array>

namespace tg
{
namespace
{

void WriteElements(NetworkWriter& p_writer, const std::vector<Element>& p_elements)
{
    p_writer.WriteCount(p_elements.size());
    for (const Element element : p_elements)
        p_writer.Write(ToInt(element));
}

Element ReadElement(NetworkReader& p_reader)
{
    const auto element = Element(p_reader.Read<int>());
    // The cast accepts any int, so this check keeps a number that is no valid element out of the
    // rules' records.
    if (!IsValidOnWire(element))
        throw ProtocolError("Unknown element");
    return element;
}

std::vector<Element> ReadElements(NetworkReader& p_reader)
{
    std::vector<Element> elements;
    // The count is read as 16 bits, so a list holds at most 65535 elements here. A count of 0
    // gives an empty vector.
    for (int count = p_reader.ReadUInt16(); count > 0; --count)
        elements.push_back(ReadElement(p_reader));
    return elements;
}

// Write and Read both loop over these two arrays, so a new order changes both together. Peers must
// still share the same order, or LeftGold on one side becomes RightGold on the other.
constexpr std::array PAYMENT_GOLD{&Payment::LeftGold, &Payment::RightGold, &Payment::SelfGold};
constexpr std::array PAYMENT_GOODS{&Payment::LeftResources, &Payment::RightResources, &Payment::SelfResources,
                                   &Payment::BankResources};

} // namespace

void WireForm<Payment>::Write(NetworkWriter& p_writer, const Payment& p_payment)
{
    p_writer.Write(p_payment.Type, p_payment.FreePlayPowerID);
    for (const auto gold : PAYMENT_GOLD)
        p_writer.Write(p_payment.*gold);
    for (const auto goods : PAYMENT_GOODS)
        WriteElements(p_writer, p_payment.*goods);
}

Payment WireForm<Payment>::Read(NetworkReader& p_reader)
{
    // Braces evaluate their arguments from left to right, so the type is read before the power ID;
    // parentheses would not promise that.
    Payment payment{p_reader.Read<PaymentType>(), p_reader.Read<int>()};
    for (const auto gold : PAYMENT_GOLD)
        payment.*gold = p_reader.Read<int>();
    for (const auto goods : PAYMENT_GOODS)
        payment.*goods = ReadElements(p_reader);
    return payment;
}

void WireForm<GoldTransaction>::Write(NetworkWriter& p_writer, const GoldTransaction& p_transaction)
{
    p_writer.Write(p_transaction.Type, p_transaction.Value, p_transaction.CardID, p_transaction.Source,
                   p_transaction.PowerID);
    WriteElements(p_writer, p_transaction.Resources);
}

GoldTransaction WireForm<GoldTransaction>::Read(NetworkReader& p_reader)
{
    return {.Type = p_reader.Read<GoldTransactionType>(),
            .Value = p_reader.Read<int>(),
            .CardID = p_reader.Read<int>(),
            .Source = p_reader.Read<TG_Range>(),
            .PowerID = p_reader.Read<int>(),
            .Resources = ReadElements(p_reader)};
}

void WireForm<CloneLink>::Write(NetworkWriter& p_writer, const CloneLink& p_link)
{
    p_writer.Write(ToInt(p_link.SourceElement), p_link.SourceID, ToInt(p_link.ClonedElement), p_link.ClonedID);
}

CloneLink WireForm<CloneLink>::Read(NetworkReader& p_reader)
{
    return {.SourceElement = ReadElement(p_reader),
            .SourceID = p_reader.Read<int>(),
            .ClonedElement = ReadElement(p_reader),
            .ClonedID = p_reader.Read<int>()};
}

} // namespace tg
