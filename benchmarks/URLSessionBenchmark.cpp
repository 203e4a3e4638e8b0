// The client runtime's transport cost over bare libcurl. Each benchmark sends, within one run,
// the same request through a request builder (encoding, worker thread, reply queue, decoding
// of nothing but text) and through one reused libcurl easy handle, against one loopback
// server, and reports runtime time / libcurl time.

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>

#include "platform/DispatchQueue.h"
#include "runtime/ResponseProcessing.h"
#include "runtime/URLSessionRequestBuilder.h"
#include "tests/support/LoopbackHTTPServer.h"

namespace {

runtime::ClientContext& client() {
    static runtime::ClientContext context("Benchmark",
                                          runtime::URLSessionRequestBuilderFactory::maker());
    return context;
}

struct Fixture {
    Fixture() {
        server.server().Get("/small", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("{\"ok\":true}", "application/json");
        });
        server.server().Post("/upload", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(std::to_string(request.body.size()), "text/plain");
        });
        // Both clients keep their connection between iterations.
        server.server().set_keep_alive_timeout(60).set_keep_alive_max_count(1'000'000);
        server.start();
        body = "{\"items\":[";
        while (body.size() < 200 * 1024) body += "{\"name\":\"participant\",\"value\":12345},";
        body += "{}]}";
    }

    test_support::LoopbackHTTPServer server;
    std::shared_ptr<platform::DispatchQueue> queue = platform::DispatchQueue::makeSerial("bench");
    std::string body;
};

Fixture& fixture() {
    static Fixture instance;
    return instance;
}

double secondsOf(auto&& work) {
    auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// One request through the runtime, waited for.
std::string throughRuntime(const std::string& method, const std::string& path,
                           std::optional<runtime::Parameters> parameters, runtime::Headers headers) {
    auto& f = fixture();
    auto factory = client().settings.requestBuilderFactory();
    auto builder = runtime::RequestBuilder<std::string>::make(
        client(), factory->decodableBuilder(), runtime::replyReaderFor<std::string>(client()), method,
        f.server.baseURL() + path, std::move(parameters), std::move(headers), false);
    std::mutex mutex;
    std::condition_variable done;
    std::optional<std::string> body;
    builder->execute(f.queue, [&](auto result) {
        std::lock_guard lock(mutex);
        body = result ? result->body : "failed";
        done.notify_one();
    });
    std::unique_lock lock(mutex);
    done.wait(lock, [&] { return body.has_value(); });
    return *body;
}

class BareCurl {
public:
    BareCurl() : easy_(curl_easy_init()) {
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &BareCurl::collect);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, &reply_);
    }
    ~BareCurl() {
        curl_easy_cleanup(easy_);
        curl_slist_free_all(headers_);
    }

    std::string get(const std::string& url) {
        curl_easy_setopt(easy_, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, nullptr);
        return perform(url);
    }
    std::string postJSON(const std::string& url, const std::string& body) {
        if (!headers_) headers_ = curl_slist_append(headers_, "Content-Type: application/json");
        curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, body.data());
        return perform(url);
    }

private:
    static size_t collect(char* data, size_t size, size_t count, void* reply) {
        static_cast<std::string*>(reply)->append(data, size * count);
        return size * count;
    }
    std::string perform(const std::string& url) {
        reply_.clear();
        curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());
        curl_easy_perform(easy_);
        return reply_;
    }

    CURL* easy_;
    curl_slist* headers_ = nullptr;
    std::string reply_;
};

void SmallGetThroughRuntimeVersusLibcurl(benchmark::State& state) {
    auto& f = fixture();
    BareCurl bare;
    double runtimeSeconds = 0;
    double curlSeconds = 0;
    for (auto _ : state) {
        runtimeSeconds += secondsOf([&] {
            benchmark::DoNotOptimize(throughRuntime("GET", "/small", std::nullopt, {}));
        });
        curlSeconds += secondsOf([&] {
            benchmark::DoNotOptimize(bare.get(f.server.baseURL() + "/small"));
        });
    }
    state.counters["runtime_over_libcurl"] = runtimeSeconds / curlSeconds;
}
BENCHMARK(SmallGetThroughRuntimeVersusLibcurl)->Unit(benchmark::kMicrosecond);

void JSONPostOf200KBThroughRuntimeVersusLibcurl(benchmark::State& state) {
    auto& f = fixture();
    BareCurl bare;
    runtime::Parameters parameters{
        {"jsonData", std::vector<std::uint8_t>(f.body.begin(), f.body.end())}};
    double runtimeSeconds = 0;
    double curlSeconds = 0;
    for (auto _ : state) {
        runtimeSeconds += secondsOf([&] {
            benchmark::DoNotOptimize(throughRuntime(
                "POST", "/upload", parameters, {{"Content-Type", "application/json"}}));
        });
        curlSeconds += secondsOf([&] {
            benchmark::DoNotOptimize(bare.postJSON(f.server.baseURL() + "/upload", f.body));
        });
    }
    state.counters["runtime_over_libcurl"] = runtimeSeconds / curlSeconds;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.body.size() * 2));
}
BENCHMARK(JSONPostOf200KBThroughRuntimeVersusLibcurl)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
