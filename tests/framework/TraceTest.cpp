/*
 * Checks two loggers, Trace and FileLogger, by reading back what they wrote. Restart with a config
 * begins a new run of Trace, which moves the former log aside, while the FileLogger has to be
 * stopped before its file is read. The parser for trace lines is also fed bad input.
 */
#include "framework/io/IO.h"
#include "framework/trace/FileLogger.h"
#include "framework/trace/LifeCycleEventLogger.h"
#include "framework/trace/TraceFile.h"
#include "support/EngineTest.h"

namespace tg
{
namespace
{

using namespace ::testing;
using TraceTest = EngineTest;

TEST_F(TraceTest, TagListsFilterAllButTheMostSevereLines)
{
    const auto config = std::make_shared<TraceConfig>();
    config->enableWhiteList = config->enableBlackList = true;
    config->whiteList = {"in", "both"};
    config->blackList = {"both"};
    Restart(config);

    using enum LogLevel;
    // Tags match by case, the black list wins over the white list, Fatal passes both, and Off is
    // not logged even with a listed tag.
    const std::tuple<LogLevel, const char*, bool> cases[] = {
        {Debug, "in", true}, {Debug, "In", false}, {Error, "both", false}, {Fatal, "both", true}, {Off, "in", false}};
    for (const auto& [level, tag, passes] : cases)
        EXPECT_EQ(tg::Trace::NeedToLog(level, tag), passes) << tag << ToString(level);
    // The tag is not on the white list, so the message must not be built; the exception would fail
    // the test if it were.
    tg::Trace::TLogError("out", []() -> std::string { throw std::logic_error("evaluated"); });
}

TEST_F(TraceTest, EveryShapeOfCallReachesTheFile)
{
    const auto config = TraceConfig::ForGame();
    config->showTime = false;
    Restart(config);
    Node& node = Node::Create("Gate");
    Trace::Log("{0} tolls", 3);
    Trace::Log([] { return "{raw}"; }, LogLevel::Debug);
    Trace::LogWarning(&node, [] { return "late"; });
    // The first level is the line's own, the second an argument for the format, hence Trace and
    // then Off in the output.
    Trace::Log(&node, LogLevel::Trace, "{0}", LogLevel::Off);
    Trace::TLog(&node, "TG-Gate", "open");
    node.Add<LifeCycleEventLogger>();
    EXPECT_THAT(Trace::GetCurrentLogContent(), StartsWith("{6}{Info}{NoTag}{null}{3 tolls}\n"
                                                          "{6}{Debug}{NoTag}{null}{{raw}}\n"
                                                          "{6}{Warning}{NoTag}{Gate}{late}\n"
                                                          "{6}{Trace}{NoTag}{Gate}{Off}\n"
                                                          "{6}{Info}{TG-Gate}{Gate}{open}\n"
                                                          "{6}{Info}{LifeCycleEventLogger}{null}{Gate - Awake}\n"));
}

TEST_F(TraceTest, ThisRunsLogAndThePreviousOneReadBack)
{
    // The third run is there to show that the backup is replaced: it holds second, no longer
    // first.
    for (const char* run : {"first", "second", "third"})
    {
        Restart(TraceConfig::ForGame());
        Trace::TLogWarning("TG-Run", run);
    }
    for (const auto& [file, message] : {std::pair{"output.log", "third"}, {"output.log.last.log", "second"}})
    {
        const auto entry = TraceFile::ReadFileEntry(IO::ReadFileToString(DataFolder() / file).value());
        ASSERT_TRUE(entry) << file;
        EXPECT_EQ(entry->message, message);
        EXPECT_EQ(entry->tag, "TG-Run");
        EXPECT_EQ(entry->logLevel, LogLevel::Warning);
        EXPECT_EQ(entry->date, std::chrono::floor<std::chrono::seconds>(DateTimeExtension::Now()));
    }
}

TEST(TraceFileTest, MalformedLinesReadAsNone)
{
    for (const char* line : {"", "{0}{Info}", "{x}{Info}{m}", "{3}{Warning}{TAG}{msg}", "{0}{Info}{a}{b}"})
        EXPECT_FALSE(TraceFile::ReadFileEntry(line)) << line;
    // An unreadable date or level does not spoil the line; they fall back to MinValue and Info.
    const auto entry = TraceFile::ReadFileEntry("{1}{someday}{Loud}{m}");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->logLevel, LogLevel::Info);
    EXPECT_EQ(entry->date, DateTimeExtension::MinValue);
}

TEST_F(TraceTest, TheFileLoggerRotatesAndLosesNothingAtAStop)
{
    auto& logger = Node::Create("logger").Add<FileLogger>();
    logger.m_level = LogLevel::Info;
    logger.OutputInConsole = false;
    logger.MaxLogSizeInBytes = 1000;
    logger.SetLogFilePath(DataFolder() / "log");
    logger.SetBackupLogFilePath(DataFolder() / "backup");
    // 1200 bytes are over the limit of 1000, so the old file must move whole to the backup before
    // the first line is written.
    IO::WriteFile(logger.LogFilePath(), std::string(1200, 'x'));

    logger.Log(LogLevel::Error, "one");
    logger.Log(LogLevel::Debug, "filtered");
    logger.Log(LogLevel::Info, "two");
    // Stopping writes out the lines still queued; reading sooner could miss them.
    logger.StopThread();
    // The last line ends in a newline too, which gives Split its empty third piece.
    EXPECT_THAT(Strings::Split(IO::ReadFileToString(logger.LogFilePath()).value(), '\n'),
                ElementsAre(EndsWith("] Error - one"), EndsWith("] Info - two"), ""));
    EXPECT_EQ(std::filesystem::file_size(logger.BackupLogFilePath()), 1200u);
}

} // namespace
} // namespace tg
