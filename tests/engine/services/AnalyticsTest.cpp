/*
 * Logs events to a file and reads them back as JSON, one object to a line, and runs the check that
 * the file can be written. Names that are too long or hold control characters must leave the file
 * alone and put one line in the log. The check finishes by itself and can be waited for, while its
 * continuation is put in a MainThreadQueue and runs when the test drains it. The last tests cover
 * destroying the service during a check and the shared instance.
 */
#include "engine/services/Analytics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <thread>
#include <vector>

#include "engine/services/Log.h"
#include "engine/services/MainThreadQueue.h"
#include "tests/engine/services/ScratchFolder.h"

namespace engine {
namespace {

class AnalyticsTest : public ::testing::Test {
protected:
    // Reads the file afresh on each call. With no file yet the list is empty, and a line that is
    // not JSON makes the parser throw, which fails the test.
    std::vector<nlohmann::json> Events() const {
        std::vector<nlohmann::json> events;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);)
            events.push_back(nlohmann::json::parse(line));
        return events;
    }

    // The order matters: the path is built from the folder, and analytics is given the queue, so
    // it is declared after the queue and destroyed before it.
    ScratchFolder folder;
    std::filesystem::path file = folder / "analytics.jsonl";
    MainThreadQueue queue;
    Analytics analytics{queue};
};

TEST_F(AnalyticsTest, EventsAreAppendedAsJsonLines) {
    analytics.SetFile(file);
    // Quotes, a backslash and letters beyond ASCII have to come back unchanged, so the name must
    // be escaped when the line is written.
    const std::string name = "Сталкер \"Меченый\" \\ {}";
    analytics.LogEvent(Analytics::kEventAppOpen);
    analytics.LogEvent(name);
    const auto events = Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["event"], "app_open");
    EXPECT_EQ(events[1]["event"], name);
    // A time in UTC to the second, with the closing Z and no fraction.
    const std::regex iso8601(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ)");
    for (const auto& e : events)
        EXPECT_TRUE(std::regex_match(e["time"].get<std::string>(), iso8601)) << e;
}

TEST_F(AnalyticsTest, CollectionIsOnUntilSwitchedOff) {
    analytics.SetFile(file);
    EXPECT_TRUE(analytics.CollectionEnabled());
    analytics.LogEvent("new_game");
    analytics.SetCollectionEnabled(false);
    // Lost for good: switching collection on again does not bring it back.
    analytics.LogEvent("dropped");
    analytics.SetCollectionEnabled(true);
    analytics.LogEvent("load_game");
    const auto events = Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["event"], "new_game");
    EXPECT_EQ(events[1]["event"], "load_game");
}

TEST_F(AnalyticsTest, NamesTheServiceDoesNotTakeAreRefusedAndLogged) {
    analytics.SetFile(file);
    // Forty letters of two bytes each, 80 bytes in all. It is accepted while 41 plain letters are
    // refused, so the limit counts characters and not bytes.
    const std::string fortyLetters = [] {
        std::string s;
        for (int i = 0; i < 40; ++i)
            s += "ж";
        return s;
    }();
    struct Case {
        std::string name;
        bool accepted;
    };
    const Case cases[] = {
        {"", false},
        {std::string(41, 'a'), false},
        {fortyLetters + "ж", false},
        {"Hero\nInjected", false},
        {std::string("nul\0", 4), false},
        {"tab\tname", false},
        {std::string(40, 'a'), true},
        {fortyLetters, true},
    };
    std::size_t accepted = 0;
    for (const auto& c : cases) {
        Log::Capture log;
        analytics.LogEvent(c.name);
        // Adds one for an accepted name and nothing for a refused one, so the file must grow by
        // exactly the accepted names.
        accepted += c.accepted;
        EXPECT_EQ(log.Lines().size(), c.accepted ? 0u : 1u) << c.name;
        EXPECT_EQ(Events().size(), accepted) << c.name;
    }
}

TEST_F(AnalyticsTest, AHugeRefusedNameIsLoggedAsAnExcerpt) {
    analytics.SetFile(file);
    Log::Capture log;
    analytics.LogEvent(std::string(1 << 20, 'x'));  // a hero's name of a megabyte, on every start
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_LT(log.Lines()[0].size(), 400u);
    // 1 << 20 is 1048576: the line holds only the start of the name but still tells its full
    // length.
    EXPECT_NE(log.Lines()[0].find("(cut, 1048576 bytes in all)"), std::string::npos);
}

TEST_F(AnalyticsTest, InvalidUtf8InANameIsWrittenReplacedNotThrown) {
    analytics.SetFile(file);
    analytics.LogEvent("bad\xff\xfename");
    const auto events = Events();
    ASSERT_EQ(events.size(), 1u);
    // Each of the two bad bytes becomes one U+FFFD, three bytes in UTF-8, and the letters around
    // them stay.
    EXPECT_EQ(events[0]["event"], "bad\xEF\xBF\xBD\xEF\xBF\xBDname");
}

TEST_F(AnalyticsTest, ContinuationRunsOnTheMainThreadOnlyWhenTheQueueDrains) {
    // The folder does not exist yet, and the check must still come out as available.
    analytics.SetFile(folder / "new-folder" / "analytics.jsonl");
    std::optional<DependencyStatus> status;
    std::thread::id ranOn;
    const DependencyCheck check = analytics.CheckDependenciesAsync();
    analytics.ContinueOnMainThread(check, [&](DependencyStatus s) {
        status = s;
        ranOn = std::this_thread::get_id();
    });
    EXPECT_EQ(check.Wait(), DependencyStatus::Available);
    EXPECT_TRUE(check.Done());
    // The check is over, yet the continuation has not run: finishing only makes it ready, and
    // draining the queue runs it on the thread that drains.
    EXPECT_FALSE(status);
    queue.Drain();
    EXPECT_EQ(status, DependencyStatus::Available);
    EXPECT_EQ(ranOn, std::this_thread::get_id());

    // Continuing a check that has already finished still goes through the queue.
    bool late = false;
    analytics.ContinueOnMainThread(check, [&](DependencyStatus) { late = true; });
    EXPECT_FALSE(late);
    queue.Drain();
    EXPECT_TRUE(late);
}

TEST_F(AnalyticsTest, CheckReportsAnUnwritableFolderAndNewChecksCanFollow) {
    // A plain file stands where a folder is needed, so the path cannot be written whatever rights
    // the user has.
    std::ofstream(folder / "a-file") << "in the way";
    analytics.SetFile(folder / "a-file" / "analytics.jsonl");
    Log::Capture log;
    EXPECT_EQ(analytics.CheckDependenciesAsync().Wait(), DependencyStatus::Unavailable);
    EXPECT_TRUE(log.Contains("cannot write"));

    analytics.SetFile(file);
    EXPECT_EQ(analytics.CheckDependenciesAsync().Wait(), DependencyStatus::Available);
}

TEST(AnalyticsLifetimeTest, DestroyingWithACheckStillRunningWaitsForIt) {
    const ScratchFolder folder;
    MainThreadQueue queue;
    // Declared outside the block so that it outlives the service and can be asked afterwards.
    std::optional<DependencyCheck> check;
    {
        Analytics analytics(queue);
        analytics.SetFile(folder / "analytics.jsonl");
        check = analytics.CheckDependenciesAsync();
        analytics.ContinueOnMainThread(*check, [](DependencyStatus) {});
    }
    // Nothing here waited for the check, so it can only be finished because the destructor did not
    // return before it was.
    EXPECT_TRUE(check->Done());
    // The service is gone by now, and draining what it may have left in the queue must still work.
    queue.Drain();
}

TEST(AnalyticsSharedTest, DefaultInstanceIsTheSharedOneAndNamesAreFixed) {
    EXPECT_EQ(&Analytics::DefaultInstance(), &Analytics::Shared());
    // Joins both names to compare them in one go; a change to either text would split the recorded
    // events between an old and a new name.
    EXPECT_EQ(std::string(Analytics::kEventLevelStart) + Analytics::kEventAppOpen, "level_startapp_open");
}

}  // namespace
}  // namespace engine
