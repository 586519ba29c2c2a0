/*
 * Offers two ways to describe a record for the network. Three records have a WireForm with a
 * handwritten Write and Read, defined in the source file; the others list their members in a
 * WIRE_FIELDS tuple. In both, the order of the fields is part of what the peers must agree on.
 */
#pragma once

// How the rules' records travel between peers.

#include "rules/state/Game.h"
#include "rules/state/TG_Player.h"

namespace tg
{

// These three send their elements packed, unlike other enumerations.

template <> struct WireForm<Payment>
{
    // Sends Type and FreePlayPowerID, then the three gold amounts, then the four element lists in
    // the order left, right, self, bank.
    static void Write(NetworkWriter& p_writer, const Payment& p_payment);
    /// A blank payment arrives with empty lists.
    static Payment Read(NetworkReader& p_reader);
};

template <> struct WireForm<GoldTransaction>
{
    static void Write(NetworkWriter& p_writer, const GoldTransaction& p_transaction);
    // Throws ProtocolError when one of the resources is no valid element, as do the other two Read
    // methods for their elements.
    static GoldTransaction Read(NetworkReader& p_reader);
};

template <> struct WireForm<CloneLink>
{
    // The source pair goes before the cloned pair, each as element and then ID.
    static void Write(NetworkWriter& p_writer, const CloneLink& p_link);
    static CloneLink Read(NetworkReader& p_reader);
};

template <> inline constexpr auto WIRE_FIELDS<Game::ListInt> = std::tuple(&Game::ListInt::array);

template <>
inline constexpr auto WIRE_FIELDS<CardAction> = std::tuple(&CardAction::ActionType, &CardAction::CardID,
                                                           &CardAction::Payment);

template <>
inline constexpr auto WIRE_FIELDS<PlayerAction> = std::tuple(&PlayerAction::PlayerActionEvent,
                                                             &PlayerAction::GameStepIndex, &PlayerAction::ActionStatus);

// Names all four members of SnapWarTokens. A member added there joins the defaulted operator== by
// itself, but it has to be added to this tuple by hand.
template <>
inline constexpr auto WIRE_FIELDS<SnapWarTokens> = std::tuple(&SnapWarTokens::Age, &SnapWarTokens::Shields,
                                                              &SnapWarTokens::Diplomacy,
                                                              &SnapWarTokens::ReflectDefeatToken);

template <>
inline constexpr auto WIRE_FIELDS<TG_Player::MonumentStepBuilt> =
    std::tuple(&TG_Player::MonumentStepBuilt::MonumentStepID, &TG_Player::MonumentStepBuilt::Card,
               &TG_Player::MonumentStepBuilt::Age);

template <>
inline constexpr auto WIRE_FIELDS<TG_Player::FreeCardFromPower> =
    std::tuple(&TG_Player::FreeCardFromPower::Power, &TG_Player::FreeCardFromPower::FreeElement);

template <>
inline constexpr auto WIRE_FIELDS<TG_Player::Cloning> = std::tuple(&TG_Player::Cloning::cloning,
                                                                   &TG_Player::Cloning::range,
                                                                   &TG_Player::Cloning::element,
                                                                   &TG_Player::Cloning::srcElement,
                                                                   &TG_Player::Cloning::idSrc);

} // namespace tg
