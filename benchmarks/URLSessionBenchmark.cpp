// Real operations through the client runtime against the least an asynchronous libcurl client
// can do, on one loopback server. The runtime side is an operation's builder form plus its
// completion form: record encoding, request building, the session's worker thread, the reply
// handed to the response queue and decoded into a record. The floor is one reused easy handle
// on a multi handle driven by a worker thread, sent the same request bytes (the body already
// encoded) and handing the reply bytes back. Both are warmed up, then timed in alternating
// rounds; each round gives one ratio (runtime time / floor time), reported as min and median.
// The process's page faults per request (server included) are counted for each side.

#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "loopback/LoopbackHTTPServer.h"
#include "platform/dispatch/DispatchQueue.h"
#include "runtime/Operation.h"
#include "runtime/URLSessionRequestBuilder.h"

namespace {

QuorvaneRuntime::ClientContext& client() {
    static QuorvaneRuntime::ClientContext context("Benchmark",
                                                  QuorvaneRuntime::URLSessionRequestBuilderFactory::maker());
    return context;
}
using Engine = QuorvaneRuntime::OperationEngine<&client>;

struct Status {
    bool ok = false;
    static constexpr auto fields() { return std::tuple{QuorvaneRuntime::field("ok", &Status::ok)}; }
    bool operator==(const Status&) const = default;
};

struct Received {
    std::int64_t bytes = 0;
    static constexpr auto fields() { return std::tuple{QuorvaneRuntime::field("bytes", &Received::bytes)}; }
    bool operator==(const Received&) const = default;
};

// A record with a 200 KB text field: lines of prose, as a transcript or a note would carry.
struct Upload {
    std::string name;
    std::string text;
    std::int64_t sequence = 0;
    static constexpr auto fields() {
        return std::tuple{QuorvaneRuntime::field("name", &Upload::name), QuorvaneRuntime::field("text", &Upload::text),
                          QuorvaneRuntime::field("sequence", &Upload::sequence)};
    }
    bool operator==(const Upload&) const = default;
};

constexpr auto statusOperation =
    QuorvaneRuntime::operation("GET", "/status", QuorvaneRuntime::Authentication::notRequired);
constexpr auto uploadOperation = QuorvaneRuntime::operation(
    "POST", "/upload", QuorvaneRuntime::Authentication::notRequired, QuorvaneRuntime::bodyArgument("upload"));

constexpr int warmUpRounds = 2;
constexpr int requestsPerRound = 40;

struct Fixture {
    Fixture() {
        server.server().Get("/status", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(R"({"ok":true})", "application/json");
        });
        server.server().Post("/upload", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content("{\"bytes\":" + std::to_string(request.body.size()) + "}", "application/json");
        });
        // Both clients keep their connection between requests.
        server.server().set_keep_alive_timeout(60).set_keep_alive_max_count(1'000'000);
        server.start();
        client().settings.setBasePath(server.baseURL());
        upload.name = "meeting notes";
        while (upload.text.size() < 200 * 1024) {
            upload.text += "The agent walked the customer through the \"settings\" page, step by step.\n";
        }
        upload.sequence = 42;
    }

    test_support::LoopbackHTTPServer server;
    std::shared_ptr<QuorvanePlatform::DispatchQueue> queue = QuorvanePlatform::DispatchQueue::makeSerial("bench");
    Upload upload;
};

Fixture& fixture() {
    static Fixture instance;
    return instance;
}

// Tells a waiting thread that a request finished: one store and one wake-up, which the waiter
// sleeps through without a lock to take again afterwards. The waiter may see the store and
// return before the wake-up has been made, so the object must outlive the signalling side too,
// not only the waiter's call.
class Finished {
public:
    void reset() { state_.store(0, std::memory_order_relaxed); }
    void signal(bool succeeded) {
        state_.store(succeeded ? 1 : 2, std::memory_order_release);
        state_.notify_one();
    }
    bool wait() {
        state_.wait(0, std::memory_order_acquire);
        return state_.load(std::memory_order_acquire) == 1;
    }

private:
    std::atomic<std::uint32_t> state_{0};
};

// Runs one operation through both forms and waits for its completion. The completion holds the
// flag it signals, which therefore lives until its wake-up is made, after this call may have
// returned.
template <typename T, typename... Arguments>
bool throughOperation(const auto& operation, const Arguments&... arguments) {
    auto finished = std::make_shared<Finished>();
    Engine::run<T>(
        Engine::prepare<T>(operation, arguments...), fixture().queue,
        [finished](std::expected<T, QuorvaneRuntime::ErrorResponse> result) { finished->signal(result.has_value()); });
    return finished->wait();
}

// One easy handle, reused, on a multi handle that a worker thread drives; a request is handed
// to the worker and its reply handed back.
class AsyncCurl {
public:
    AsyncCurl() : multi_(curl_multi_init()), easy_(curl_easy_init()) {
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &AsyncCurl::collect);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, &reply_);
        worker_ = std::thread([this] { run(); });
    }
    ~AsyncCurl() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        curl_multi_wakeup(multi_);
        worker_.join();
        curl_easy_cleanup(easy_);
        curl_multi_cleanup(multi_);
        curl_slist_free_all(jsonHeaders_);
    }

    std::string get(const std::string& url) {
        return perform([&] {
            curl_easy_setopt(easy_, CURLOPT_HTTPGET, 1L);
            curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, nullptr);
            curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());
        });
    }
    std::string postJSON(const std::string& url, const std::vector<std::uint8_t>& body) {
        return perform([&] {
            if (!jsonHeaders_) jsonHeaders_ = curl_slist_append(nullptr, "Content-Type: application/json");
            curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, jsonHeaders_);
            curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
            curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, body.data());
            curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());
        });
    }

private:
    static size_t collect(char* data, size_t size, size_t count, void* reply) {
        static_cast<std::string*>(reply)->append(data, size * count);
        return size * count;
    }

    template <typename Configure>
    std::string perform(Configure configure) {
        {
            std::lock_guard lock(mutex_);
            configure();
            reply_.clear();
            pending_ = true;
            finished_.reset();
        }
        curl_multi_wakeup(multi_);
        finished_.wait();
        std::lock_guard lock(mutex_);
        return std::move(reply_);
    }

    void run() {
        bool active = false;
        for (;;) {
            {
                std::lock_guard lock(mutex_);
                if (stopping_) break;
                if (pending_) {
                    pending_ = false;
                    curl_multi_add_handle(multi_, easy_);
                    active = true;
                }
            }
            int running = 0;
            curl_multi_perform(multi_, &running);
            int queued = 0;
            while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
                if (message->msg != CURLMSG_DONE) continue;
                curl_multi_remove_handle(multi_, easy_);
                active = false;
                finished_.signal(true);
            }
            curl_multi_poll(multi_, nullptr, 0, active ? 100 : 1000, nullptr);
        }
        if (active) curl_multi_remove_handle(multi_, easy_);
    }

    CURLM* multi_;
    CURL* easy_;
    curl_slist* jsonHeaders_ = nullptr;
    std::string reply_;
    std::thread worker_;
    std::mutex mutex_;
    Finished finished_;  // signalled by the worker, which the destructor joins first
    bool pending_ = false;
    bool stopping_ = false;
};

long pageFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

double secondsOf(auto&& work, long* faults = nullptr) {
    long faultsBefore = pageFaults();
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < requestsPerRound; ++i) work();
    auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (faults) *faults += pageFaults() - faultsBefore;
    return seconds;
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Times `operation` and `floor` in alternating rounds of requests, after warming both up.
void compare(benchmark::State& state, auto&& operation, auto&& floor) {
    for (int i = 0; i < warmUpRounds; ++i) {
        secondsOf(operation);
        secondsOf(floor);
    }
    std::vector<double> ratios, operationTimes, floorTimes;
    long operationFaults = 0, floorFaults = 0;
    for (auto _ : state) {
        double operationTime = secondsOf(operation, &operationFaults);
        double floorTime = secondsOf(floor, &floorFaults);
        ratios.push_back(operationTime / floorTime);
        operationTimes.push_back(operationTime / requestsPerRound);
        floorTimes.push_back(floorTime / requestsPerRound);
        state.SetIterationTime(operationTime / requestsPerRound);
    }
    state.counters["ratio_min"] = *std::ranges::min_element(ratios);
    state.counters["ratio_median"] = median(ratios);
    state.counters["operation_us"] = median(operationTimes) * 1e6;
    state.counters["floor_us"] = median(floorTimes) * 1e6;
    const double requests = static_cast<double>(state.iterations()) * requestsPerRound;
    state.counters["operation_faults_per_request"] = static_cast<double>(operationFaults) / requests;
    state.counters["floor_faults_per_request"] = static_cast<double>(floorFaults) / requests;
}

void SmallGetOperationVersusAsyncLibcurl(benchmark::State& state) {
    auto& f = fixture();
    AsyncCurl floor;
    const std::string url = f.server.baseURL() + "/status";
    compare(
        state,
        [&] {
        if (!throughOperation<Status>(statusOperation)) state.SkipWithError("operation failed");
        },
        [&] { benchmark::DoNotOptimize(floor.get(url)); });
}
BENCHMARK(SmallGetOperationVersusAsyncLibcurl)->Iterations(15)->UseManualTime()->Unit(benchmark::kMicrosecond);

void RecordPostOf200KBOperationVersusAsyncLibcurl(benchmark::State& state) {
    auto& f = fixture();
    AsyncCurl floor;
    const std::string url = f.server.baseURL() + "/upload";
    auto encoded = client().codableHelper.encode(f.upload);
    if (!encoded) {
        state.SkipWithError("the record did not encode");
        return;
    }
    const std::optional<Upload> upload = f.upload;
    compare(
        state,
        [&] {
        if (!throughOperation<Received>(uploadOperation, upload)) { state.SkipWithError("operation failed"); }
        },
        [&] { benchmark::DoNotOptimize(floor.postJSON(url, *encoded)); });
    state.counters["body_bytes"] = static_cast<double>(encoded->size());
}
BENCHMARK(RecordPostOf200KBOperationVersusAsyncLibcurl)->Iterations(15)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
