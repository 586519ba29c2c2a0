/*
 * Turns a lesson's JSON text into seats and two lists of entries, one for tablets and one for
 * phones. Parse reads the entries in order, and FindStep ties each to an index in the match's list
 * of steps, the number that TutoController compares with the current step. A missing required key
 * or an unknown name throws, so no half-read script is returned.
 */
#include "views/screen/tutorial/TutoScript.h"

#include "platform/engine/core/Format.h"

#include <nlohmann/json.hpp>

namespace tg
{
namespace
{

using Json = nlohmann::json;

template <class E> E Named(const Json& p_name)
{
    if (const auto value = ParseEnum<E>(p_name.get<std::string>()))
        return *value;
    throw std::invalid_argument(Format("unknown name {0}", p_name.dump()));
}

template <class E> E NamedOr(const Json& p_object, const char* p_key, E p_default)
{
    // The default covers a missing key only; a misspelt name still throws.
    return p_object.contains(p_key) ? Named<E>(p_object[p_key]) : p_default;
}

template <class E> std::vector<E> NamedList(const Json& p_object, const char* p_key)
{
    std::vector<E> values;
    for (const Json& name : p_object.value(p_key, Json::array()))
        values.push_back(Named<E>(name));
    return values;
}

/// The first step of that type, within the age and turn where the entry gives them. The Chieftains are picked in
/// age 0, and recruited in turn 0 of the others.
int FindStep(const Json& p_entry, std::span<const GameStepType> p_steps)
{
    using enum GameStepType;
    const auto type = Named<GameStepType>(p_entry.at("step"));
    // With PICK in the list the first START_AGE gives age 0, otherwise age 1. After
    // ADD_HEROES_TO_HAND the next STARTTURN gives turn 0 and the one after it turn 1; without it,
    // an age's first STARTTURN gives turn 1.
    int age = std::ranges::count(p_steps, PICK) > 0 ? -1 : 0;
    int turn = 0;
    for (int index = 0; const GameStepType step : p_steps)
    {
        if (step == START_AGE)
        {
            ++age;
            turn = 0;
        }
        else if (step == ADD_HEROES_TO_HAND)
            turn = -1;
        else if (step == STARTTURN)
            ++turn;

        // Tested after the counters move, so START_AGE belongs to the age it opens. A key left out
        // is compared with the counter itself and matches.
        if (step == type && p_entry.value("age", age) == age && p_entry.value("turn", turn) == turn)
            return index;
        ++index;
    }
    throw std::invalid_argument(Format("no such step: {0}", p_entry.dump()));
}

TutoPlayerConfig ReadSeat(const Json& p_seat)
{
    TutoPlayerConfig seat{p_seat.at("monument"), p_seat.at("face").get<std::string>().at(0), {}};
    for (const Json& action : p_seat.at("actions"))
        seat.Actions.push_back({Named<CardActionType>(action.at(0)), action.at(1)});
    return seat;
}

TutoBubble ReadBubble(const Json& p_bubble)
{
    return {.TextIDToShow = p_bubble.at("text"),
            .HideClickToContinue = p_bubble.value("hideHint", false),
            .CardInHandToEnlight = p_bubble.value("card", 0),
            .DatasTypeToShow = NamedOr(p_bubble, "show", DatasTypeBubble::SPRITE_TUTO),
            .DatasToShow = p_bubble.value("data", ""),
            .StartActions = NamedList<TutoAction>(p_bubble, "start"),
            .EndActions = NamedList<TutoAction>(p_bubble, "end")};
}

TutoBubbles ReadEntry(const Json& p_entry, std::span<const GameStepType> p_steps)
{
    TutoBubbles entry;
    entry.StepIndex = FindStep(p_entry, p_steps);
    entry.PlayerActionMessage = p_entry.value("message", "");
    entry.WaitingEvent = NamedOr(p_entry, "wait", TutoWaitingEvent::NONE);
    entry.Position = NamedOr(p_entry, "position", TutoPosition::Middle);
    for (const Json& bubble : p_entry.at("bubbles"))
        entry.Bubbles.push_back(ReadBubble(bubble));
    // NamedList gives an empty list for a missing key too, which would hold the lesson instead of
    // letting any event pass.
    if (p_entry.contains("close"))
        entry.EventToClose = NamedList<TutoWaitingEvent>(p_entry, "close");
    return entry;
}

} // namespace

TutoScript TutoScript::Parse(std::string_view p_json, std::span<const GameStepType> p_steps)
{
    const Json json = Json::parse(p_json);
    TutoScript script;
    for (const Json& seat : json.at("seats"))
        script.players.push_back(ReadSeat(seat));
    for (const Json& source : json.at("entries"))
    {
        const TutoBubbles entry = ReadEntry(source, p_steps);
        // "phone" and "tablet" each keep the entry out of the other list; without the key it goes
        // into both. The order of the text is kept, and CheckForNextBubble relies on it.
        const std::string only = source.value("only", "");
        if (only != "phone")
            script.tablet.push_back(entry);
        if (only != "tablet")
            script.smartphone.push_back(entry);
    }
    return script;
}

} // namespace tg
