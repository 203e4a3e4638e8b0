/*
 * Builds a RequestBuilder through a client's configured factory, runs it on a dispatch queue and
 * blocks until it completes, recording on which thread and how often the completion ran.
 * makeBuilder asks the client's factory for an executor and gets a reply reader for T. execute
 * then runs the builder and returns a Completed snapshot only after the queue has drained.
 */
#pragma once

// Builders of a test client on the URL-session transport, executed and awaited.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "loopback/HangGuard.h"
#include "platform/dispatch/DispatchQueue.h"
#include "runtime/ResponseProcessing.h"
#include "runtime/URLSessionRequestBuilder.h"

namespace builderrun {

template <typename T>
std::shared_ptr<QuorvaneRuntime::RequestBuilder<T>> makeBuilder(
    QuorvaneRuntime::ClientContext& client, std::string method, std::string url,
    std::optional<QuorvaneRuntime::Parameters> parameters = {}, QuorvaneRuntime::Headers headers = {}) {
    auto factory = client.settings.requestBuilderFactory();
    // Empty replies have no body to decode, so they take the non-decodable executor; every other T
    // takes the decodable one.
    auto executor =
        std::is_same_v<T, QuorvaneRuntime::Empty> ? factory->nonDecodableBuilder() : factory->decodableBuilder();
    return QuorvaneRuntime::RequestBuilder<T>::make(client, executor, QuorvaneRuntime::replyReaderFor<T>(client),
                                                    std::move(method), std::move(url), std::move(parameters),
                                                    std::move(headers), false);
}

template <typename T>
struct Completed {
    std::expected<QuorvaneRuntime::Response<T>, QuorvaneRuntime::ErrorResponse> result;
    bool ranOnTheQueue = false;
    bool ranOnTheCaller = false;
    int completions = 0;

    // Gives the HTTP status on success and the error's code on failure, so a test can check either
    // outcome with one call.
    std::int64_t code() const { return result ? result->statusCode : result.error().code; }
    template <typename E>
    const E* error() const {
        // Yields null when the call succeeded, when the failure carries no error, or when that
        // error is not an E.
        return !result && result.error().error ? result.error().error->template as<E>() : nullptr;
    }
};

// Executes the builder and waits for its completion; then lets the queue drain, so that a
// second completion would be counted.
template <typename T>
Completed<T> execute(const std::shared_ptr<QuorvaneRuntime::RequestBuilder<T>>& builder,
                     const std::shared_ptr<QuorvanePlatform::DispatchQueue>& queue) {
    // Held through a shared_ptr that is copied into the callback, so the promise and the counter
    // outlive this call if a completion fires late.
    struct Shared {
        std::promise<Completed<T>> promise;
        std::atomic<int> completions{0};
    };
    auto shared = std::make_shared<Shared>();
    auto caller = std::this_thread::get_id();
    builder->execute(queue, [shared, queue, caller](auto result) {
        // Only the first completion fulfils the promise, since setting it twice would throw; any
        // later completion is only counted.
        if (++shared->completions > 1) return;
        shared->promise.set_value(
            Completed<T>{std::move(result), queue->isCurrent(), std::this_thread::get_id() == caller, 0});
    });
    auto future = shared->promise.get_future();
    // A hung request aborts the whole test binary instead of blocking it forever.
    if (future.wait_for(test_support::hangGuard) != std::future_status::ready) {
        ADD_FAILURE() << "no completion within " << test_support::hangGuard.count() << " s";
        std::abort();
    }
    auto completed = future.get();
    queue->waitUntilIdle();
    // Read only after waitUntilIdle, so a duplicate completion queued behind the first shows up as
    // a count above one.
    completed.completions = shared->completions;
    return completed;
}

}  // namespace builderrun
