#include "engine/services/WebAddress.h"

#include <gtest/gtest.h>

#include "engine/services/Log.h"

namespace engine {
namespace {

class WebAddressTest : public ::testing::Test {
protected:
    void SetUp() override {
        WebAddress::SetOpener({});
        WebAddress::ClearRequests();
    }
    void TearDown() override { SetUp(); }
};

TEST_F(WebAddressTest, OnlyHttpAndHttpsWithAHostAreOpened) {
    struct Case {
        std::string url;
        bool accepted;
    };
    const Case cases[] = {
        {"https://example.org/page?x=1#top", true},
        {"HTTP://Example.org", true},
        {"http://user:secret@host.example:8080/path", true},
        {"http://[::1]:8080/", true},
        {"https://пустошь.рф/", true},
        {"", false},
        {"example.org", false},
        {"ftp://example.org/file", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"httpx://example.org", false},
        {"http:/example.org", false},
        {"http://", false},
        {"https:///path", false},
        {"http://:8080/", false},
        {"http://user@/path", false},
        {"http://[::1/", false},
        {"https://exa mple.org", false},
        {"https://example.org/\nSet-Cookie: x", false},
        {"https://example.org/\x7f", false},
        {"https://example.org/\xc2\x85", false},
    };
    for (const auto& c : cases) {
        Log::Capture log;
        EXPECT_EQ(WebAddress::Open(c.url), c.accepted) << c.url;
        EXPECT_EQ(log.Lines().size(), c.accepted ? 0u : 1u) << c.url;
    }
    std::vector<std::string> expected;
    for (const auto& c : cases)
        if (c.accepted) expected.push_back(c.url);
    EXPECT_EQ(WebAddress::Requests(), expected);
}

TEST_F(WebAddressTest, RefusalLogStaysOnOneLine) {
    Log::Capture log;
    WebAddress::Open("https://a.example/\r\nInjected: yes");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].find('\n'), std::string::npos);
    EXPECT_TRUE(log.Contains("\\x0D\\x0A"));
}

TEST_F(WebAddressTest, InstalledOpenerReceivesTheAddressInsteadOfTheRecord) {
    std::vector<std::string> opened;
    WebAddress::SetOpener([&](const std::string& url) { opened.push_back(url); });
    EXPECT_TRUE(WebAddress::Open("https://example.org/news"));
    EXPECT_FALSE(WebAddress::Open("mailto:someone@example.org"));
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/news"});
    EXPECT_TRUE(WebAddress::Requests().empty());
}

}  // namespace
}  // namespace engine
