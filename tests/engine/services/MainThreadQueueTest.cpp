#include "engine/services/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/services/Log.h"

namespace engine {
namespace {

TEST(MainThreadQueueTest, DrainRunsPostsFromAnyThreadInOrderOnTheDrainingThread) {
    MainThreadQueue queue;
    constexpr int kThreads = 4, kPosts = 500;
    std::vector<std::vector<int>> ranByThread(kThreads);
    std::vector<std::thread::id> ranOn;
    {
        std::vector<std::jthread> posters;
        posters.reserve(kThreads);
        for (int t = 0; t < kThreads; ++t)
            posters.emplace_back([&, t] {
                for (int i = 0; i < kPosts; ++i)
                    queue.Post([&, t, i] {
                        ranByThread[static_cast<std::size_t>(t)].push_back(i);
                        ranOn.push_back(std::this_thread::get_id());
                    });
            });
    }
    EXPECT_TRUE(ranOn.empty());  // nothing runs until the main thread drains
    queue.Drain();
    ASSERT_EQ(ranOn.size(), static_cast<std::size_t>(kThreads * kPosts));
    for (const auto id : ranOn)
        EXPECT_EQ(id, std::this_thread::get_id());
    for (const auto& ran : ranByThread) {
        ASSERT_EQ(ran.size(), static_cast<std::size_t>(kPosts));
        for (int i = 0; i < kPosts; ++i)
            EXPECT_EQ(ran[static_cast<std::size_t>(i)], i);
    }
}

TEST(MainThreadQueueTest, WorkPostedWhileDrainingWaitsForTheNextDrain) {
    MainThreadQueue queue;
    std::vector<int> ran;
    queue.Post([&] {
        ran.push_back(1);
        queue.Post([&] { ran.push_back(2); });
    });
    queue.Drain();
    EXPECT_EQ(ran, std::vector<int>{1});
    queue.Drain();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST(MainThreadQueueTest, FailingWorkIsLoggedAndTheRestStillRuns) {
    MainThreadQueue queue;
    bool after = false;
    queue.Post([] { throw std::runtime_error("clip vanished"); });
    queue.Post(nullptr);
    queue.Post([&] { after = true; });
    Log::Capture log;
    queue.Drain();
    EXPECT_TRUE(after);
    EXPECT_TRUE(log.Contains("clip vanished"));
}

}  // namespace
}  // namespace engine
