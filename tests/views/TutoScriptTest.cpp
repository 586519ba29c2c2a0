/*
 * Parses one-entry lesson scripts against a fixed list of game steps, and checks the step index
 * found, the optional closing events and the refusal of bad names.
 */
#include "views/screen/tutorial/TutoScript.h"

#include <gtest/gtest.h>

namespace tg
{
namespace
{

using enum GameStepType;

// Indices count from 0, and the second START_AGE opens age 1. There the END_TURN at 7 belongs to
// turn 0 and the one at 9 to turn 1.
constexpr GameStepType STEPS[] = {WAIT_FOR_START, START_AGE, STARTTURN, PICK,     START_AGE, ADD_HEROES_TO_HAND,
                                  STARTTURN,      END_TURN,  STARTTURN, END_TURN, WAR};

TutoScript Parse(const std::string& p_entryFields)
{
    return TutoScript::Parse(R"({"seats": [], "entries": [{"bubbles": [], )" + p_entryFields + "}]}", STEPS);
}

TEST(TutoScriptTest, StepsAreNamedByAgeTurnAndType)
{
    EXPECT_EQ(Parse(R"("step": "PICK", "age": 0, "turn": 1)").tablet.at(0).StepIndex, 3);
    EXPECT_EQ(Parse(R"("step": "END_TURN", "age": 1, "turn": 0)").tablet.at(0).StepIndex, 7);
    EXPECT_EQ(Parse(R"("step": "END_TURN", "age": 1, "turn": 1)").smartphone.at(0).StepIndex, 9);
}

TEST(TutoScriptTest, AnAbsentListOfClosingEventsIsNotAnEmptyOne)
{
    EXPECT_FALSE(Parse(R"("step": "WAR")").tablet.at(0).EventToClose);
    EXPECT_TRUE(Parse(R"("step": "WAR", "close": [])").tablet.at(0).EventToClose);
}

TEST(TutoScriptTest, AMistakeIsRefusedRatherThanLeftToStallTheLesson)
{
    // The steps hold no third age, no BATTLE, and DAWN is no known event to wait for.
    for (const char* fields : {R"("step": "WAR", "age": 2)", R"("step": "BATTLE")", R"("step": "WAR", "wait": "DAWN")"})
        EXPECT_THROW(Parse(fields), std::invalid_argument) << fields;
}

} // namespace
} // namespace tg
