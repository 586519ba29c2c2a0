/*
 * Repairs a settings record in place and prints it as text. Nothing is loaded or saved here: a
 * false result from ValidateDatas tells the caller that the record has changed and needs writing
 * back.
 */
#include "services/settings/LocalSettings.h"

#include "platform/engine/core/Format.h"

namespace tg
{

bool LocalSettings::ValidateDatas()
{
    constexpr int MIN_PLAYERS = 3;
    constexpr int MAX_PLAYERS = 7;
    constexpr int STANDARD = 1;

    bool valid = true;
    const auto correct = [&](int& p_field, int p_value) {
        p_field = p_value;
        valid = false;
    };
    // A count outside the range falls to the minimum, not to the nearer bound: 9 becomes 3.
    for (int* count : {&LastLocalPlayersCount, &LastOnlinePlayersCount})
        if (*count < MIN_PLAYERS || *count > MAX_PLAYERS)
            correct(*count, MIN_PLAYERS);
    // The lowest bit must be set: 7 is kept, while 6 lacks it and is replaced by 1, dropping its
    // other bits.
    for (int* extensions : {&LastLocalExtensions, &LastOnlineExtensions})
        if (!(*extensions & STANDARD))
            correct(*extensions, STANDARD);
    return valid;
}

std::string LocalSettings::ToString() const
{
    std::string text = Format("Show Validation Panel = {0}", InGameShowValidationPanel);
    text = Format("{0}\n LastGameMode = {1}", text, LastGameMode);
    text = Format("{0}\n LastLocalPlayersCount = {1}", text, LastLocalPlayersCount);
    text = Format("{0}\n LastLocalExtensions = {1}", text, LastLocalExtensions);
    text = Format("{0}\n LastOnlinePlayersCount = {1}", text, LastOnlinePlayersCount);
    return Format("{0}\n LastOnlineExtensions = {1}", text, LastOnlineExtensions);
}

} // namespace tg
