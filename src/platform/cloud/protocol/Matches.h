#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tg::cloud
{

/// The match maker's requests. A match is named by {id, domain}. An admission is {id, token, ticket}: the token opens
/// the relay, once, and the ticket stands in for the password when the same account joins again.
namespace method
{

inline constexpr const char* ListMatches = "match.list";   ///< domain, name, publicOnly, page, pageSize -> matches
inline constexpr const char* MatchExists = "match.exists"; ///< match -> flag

/// These act for the connection's user, or for the one who was given the argument `pass`.
inline constexpr const char* CreateMatch = "match.create";       ///< domain, name, size, password -> admission
inline constexpr const char* JoinMatch = "match.join";           ///< match, password -> admission
inline constexpr const char* SetMatchListed = "match.setListed"; ///< match, listed
inline constexpr const char* DestroyMatch = "match.destroy";     ///< match
/// For a game that reaches the match maker under another name than its accounts. A pass serves once.
inline constexpr const char* GetMatchPass = "match.pass"; ///< -> text

} // namespace method

/// What the text of a refused join contains.
namespace refusal
{

inline constexpr const char* MATCH_FULL = "match is already full";
inline constexpr const char* MATCH_UNAVAILABLE = "Match is likely unavailable";
inline constexpr const char* WRONG_PASSWORD = "wrong password";

} // namespace refusal

inline constexpr const char* RELAY_HOST_TARGET = "/relay/host";
inline constexpr const char* RELAY_GUEST_TARGET = "/relay/guest";

/// One binary WebSocket message of the relay: a byte for the kind, four for the link (little-endian), then the body.
struct RelayFrame
{
    static constexpr std::size_t HEADER_BYTES = 5;
    static constexpr std::size_t MAX_BODY_BYTES = 256 << 10;

    enum class Kind : std::uint8_t
    {
        /// A peer's first frame. The body is the token of its admission.
        Hello,
        /// The answer to `Hello`, for the host with link 0. Later, to the host: a guest has come; the body is its user
        /// id.
        Joined,
        Data,
        /// To the host: that guest has gone. From the host: drop it. To a guest: the relay, though well, lets it go.
        Left
    };

    /// The frame's body points into the message.
    static std::optional<RelayFrame> Parse(std::string_view p_message);
    std::string ToMessage() const;

    Kind kind;
    /// The guest that is meant. What a guest writes here is ignored.
    std::int32_t link = 0;
    std::string_view body{};
};

} // namespace tg::cloud
