/*
 * Runs the remote config client against real sources, either an HTTP server on this machine or a
 * file, and checks what each answer does to its values and its status. A test calls Connect to
 * make a client with two shipped defaults, then Fetch, which runs one request to its end. Fetched
 * values take effect only with ActivateFetched, so the tests read values on both sides of that
 * call. Time for caching and pauses comes from the fixture's clock and moves only when a test
 * advances it, while timeouts and waits run in real time.
 */
#include "platform/remote_config_client.h"

#include "engine/core/log.h"
#include "platform/clock.h"
#include "platform/reachability.h"
#include "platform/remote/download.h"
#include "platform/text_file.h"
#include "support/loopback_server.h"
#include "support/temp_folder.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <future>

using namespace Platform;
using namespace std::chrono_literals;
using Answer = LoopbackServer::Answer;

namespace {

class RemoteConfigClientTest : public testing::Test {
protected:
    // Emplacing destroys the client of an earlier call first, so a loop can connect again and
    // starts from the defaults alone.
    void Connect(RemoteConfigClient::Options options) {
        client.emplace(std::move(options), clock, reachability);
        client->SetDefaults({{"a", "shipped a"}, {"b", "shipped b"}});
    }

    // The callback writes to a local, so the wait has to come before the return. The result stays
    // empty if the callback never ran. An expiry of 0 makes each call ask the server anew.
    std::optional<FetchOutcome> Fetch(double cacheExpirySeconds = 0) {
        std::optional<FetchOutcome> outcome;
        client->Tick();
        client->Fetch(cacheExpirySeconds, [&](FetchOutcome result) { outcome = result; });
        client->WaitForPending();
        return outcome;
    }

    Clock clock{DateTime::FromSeconds(1e9)};
    Reachability reachability;
    // Declared last and so destroyed first: the client goes on reading the clock and the
    // reachability after Connect.
    std::optional<RemoteConfigClient> client;
};

TEST_F(RemoteConfigClientTest, FetchedValuesCountOnceActivatedAndDefaultsFillTheGaps) {
    // The empty "a" has to replace its default, since an empty value is still a value. In "d" the
    // keys are out of alphabetical order, which shows that nested JSON is written back compactly
    // with its order kept.
    const LoopbackServer server(Answer{.body = R"({"a": "", "c": "text", "d": {"z": 1, "y": [2]}})"});
    Connect({server.Url()});

    EXPECT_EQ(Fetch(), FetchOutcome::Completed);
    EXPECT_EQ(client->Info().lastFetchStatus, LastFetchStatus::Success);
    EXPECT_EQ(client->GetValue("a"), "shipped a");

    EXPECT_TRUE(client->ActivateFetched());
    EXPECT_EQ(client->GetValue("a"), "");
    EXPECT_EQ(client->GetValue("b"), "shipped b");
    EXPECT_EQ(client->GetValue("c"), "text");
    EXPECT_EQ(client->GetValue("d"), R"({"z":1,"y":[2]})");

    // The clock has not moved, so the last fetch is 0 seconds old: fresh enough for an expiry of
    // 60, but not for one of 0.
    Fetch(60);
    EXPECT_EQ(server.RequestCount(), 1);
    Fetch(0);
    EXPECT_EQ(server.RequestCount(), 2);
}

TEST_F(RemoteConfigClientTest, ABadServerFailsTheFetchAndChangesNoValue) {
    const std::string good = R"({"a": "remote"})";
    const LoopbackServer elsewhere(Answer{.body = good});
    // Each answer fails for one reason only. The 500 carries a good body, and the long one is
    // valid JSON of 15 bytes followed by kMaxBodyBytes spaces, so it is 15 bytes over the limit.
    // The redirect leads to a server with a good answer, so following it would make the fetch
    // succeed.
    const std::pair<std::optional<Answer>, const char*> cases[] = {
        {Answer{500, good}, "status 500"},
        {Answer{200, "<html>"}, "parse error"},
        {Answer{200, "[1]"}, "not a JSON object"},
        {Answer{200, good + std::string(RemoteConfigClient::kMaxBodyBytes, ' ')}, "longer than"},
        {Answer{302, "", "Location: " + elsewhere.Url() + "\r\n"}, "protocol"},
        {std::nullopt, "Timeout"},
    };
    for (const auto& [answer, complaint] : cases) {
        SCOPED_TRACE(complaint);
        const LoopbackServer server(answer);
        const Engine::Log::Capture log;
        // Only the silent server gets the short timeout; with the others a slow machine must not
        // turn the expected complaint into a timeout.
        Connect({server.Url(), answer ? 60s : 200ms});

        EXPECT_EQ(Fetch(), FetchOutcome::Faulted);
        EXPECT_EQ(client->Info().lastFetchStatus, LastFetchStatus::Failure);
        EXPECT_EQ(client->Info().lastFetchFailureReason, FetchFailureReason::Error);
        EXPECT_FALSE(client->ActivateFetched());
        EXPECT_EQ(client->GetValue("a"), "shipped a");
        EXPECT_TRUE(log.Contains(complaint));
    }
}

TEST_F(RemoteConfigClientTest, AServerThatAsksForAPauseIsLeftAloneThatLong) {
    const LoopbackServer server(Answer{429, "", "Retry-After: 30\r\n"});
    Connect({server.Url()});

    Fetch();
    EXPECT_EQ(client->Info().lastFetchFailureReason, FetchFailureReason::Throttled);
    // After 29 of the 30 seconds a fetch fails without reaching the server, so the count stays at
    // 1. Two more seconds make 31, and the next fetch goes out.
    clock.Advance(29);
    EXPECT_EQ(Fetch(), FetchOutcome::Faulted);
    EXPECT_EQ(server.RequestCount(), 1);
    clock.Advance(2);
    Fetch();
    EXPECT_EQ(server.RequestCount(), 2);
}

TEST_F(RemoteConfigClientTest, StoppingDoesNotWaitForASilentServer) {
    const LoopbackServer server(std::nullopt);
    // With an hour's timeout, only Stop can end the request within the test.
    Connect({server.Url(), 1h});
    std::optional<FetchOutcome> outcome;
    client->Fetch(0, [&](FetchOutcome result) { outcome = result; });
    // Waits until the server has read the request, so that Stop meets one in flight and not one
    // still to be sent.
    while (server.RequestCount() == 0)
        std::this_thread::sleep_for(1ms);

    client->Stop();

    EXPECT_EQ(outcome, FetchOutcome::Canceled);
}

TEST_F(RemoteConfigClientTest, InLockstepChainedRequestsEndInTheNextTickAndOffTheMainThread) {
    Connect({.url = "", .lockstep = true});
    // A default id belongs to no thread and so means that the callback has not run.
    std::atomic<std::thread::id> completedOn;
    // The fetch is requested from inside the callback of the check, so the one Tick below has to
    // finish both.
    client->CheckDependencies(
        [&](DependencyStatus) { client->Fetch(0, [&](FetchOutcome) { completedOn = std::this_thread::get_id(); }); });
    // Gives a worker that does not wait for the Tick time to give itself away.
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(completedOn, std::thread::id());

    client->Tick();

    EXPECT_THAT(completedOn.load(), testing::Not(testing::AnyOf(std::thread::id(), std::this_thread::get_id())));
    EXPECT_EQ(client->Info().lastFetchStatus, LastFetchStatus::Success);
}

TEST_F(RemoteConfigClientTest, AFileServesAsAServerUnlessTheNetworkIsOff) {
    const TempFolder temp;
    WriteTextFile(temp.Path() / "remote.json", R"({"a": "from a file"})");
    Connect({"file://" + (temp.Path() / "remote.json").string()});

    // The network switch counts for a file too, although reading one needs no network.
    reachability.SetReachable(false);
    EXPECT_EQ(Fetch(), FetchOutcome::Faulted);
    reachability.SetReachable(true);
    Fetch();
    client->ActivateFetched();
    EXPECT_EQ(client->GetValue("a"), "from a file");
}

TEST_F(RemoteConfigClientTest, AFileThatIsNoRegularOneFailsTheFetchAtOnce) {
    const TempFolder temp;
    const std::filesystem::path pipe = temp.Path() / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // Opening a pipe for reading blocks until a writer comes, and /dev/zero never ends, so either
    // could hold up a client that simply reads.
    for (const std::string& path : {pipe.string(), std::string("/dev/zero")}) {
        SCOPED_TRACE(path);
        Connect({"file://" + path, 1h});
        const Engine::Log::Capture log;
        // The callback owns a share of the promise, so it can still set the value however late it
        // runs.
        auto outcome = std::make_shared<std::promise<FetchOutcome>>();
        std::future<FetchOutcome> done = outcome->get_future();
        client->Fetch(0, [outcome](FetchOutcome result) { outcome->set_value(result); });

        // The fixture's Fetch would wait without a limit. Five seconds lie far below the hour's
        // timeout, so being quick means the file was refused and not timed out.
        const bool isQuick = done.wait_for(5s) == std::future_status::ready;
        // Otherwise a writer that comes and goes ends the open, or the client could never be stopped.
        if (!isQuick)
            close(open(pipe.c_str(), O_WRONLY | O_NONBLOCK));
        EXPECT_TRUE(isQuick);
        EXPECT_EQ(done.get(), FetchOutcome::Faulted);
        EXPECT_TRUE(log.Contains("is not a regular file"));
    }
}

TEST_F(RemoteConfigClientTest, PlainHttpIsTrustedOnlyOnThisMachine) {
    for (const char* url : {"https://example.org/c", "http://localhost:8000/c", "http://[::1]/c"})
        EXPECT_TRUE(IsTrustedUrl(url)) << url;
    // Near misses: a host that merely begins with the loopback address, "localhost" as the user
    // name before another host, another scheme, and no scheme at all.
    for (const char* url : {"http://example.org/", "http://127.0.0.1.example.org/", "http://localhost@example.org/",
                            "ftp://localhost/", "example.org"}) {
        Connect({url});
        // Starts as the opposite of what is expected, so a callback that never runs fails the
        // test.
        DependencyStatus status = DependencyStatus::Available;
        client->CheckDependencies([&](DependencyStatus result) { status = result; });
        client->WaitForPending();
        EXPECT_EQ(status, DependencyStatus::Unavailable) << url;
    }
}

} // namespace
