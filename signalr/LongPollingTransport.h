#pragma once

#include <memory>

#include "signalr/Transport.h"

namespace QuorvaneSignalR {

// Long polling over libcurl: a poll thread keeps one GET outstanding, a send thread POSTs
// outgoing text in order, and stopping DELETEs the connection. Every request carries the
// bearer header; a token that no header may carry fails the request unsent. Results are handed
// to the io thread.
class LongPollingTransport final : public Transport {
public:
    // The server holds a poll for up to 90 s; a poll that outlives this is simply repeated.
    static constexpr std::chrono::seconds pollTimeout{100};

    explicit LongPollingTransport(TransportContext context);
    ~LongPollingTransport() override;

    TransportKind kind() const override { return TransportKind::longPolling; }
    void start(const HubUrl& url, Completion done) override;
    void send(std::string text, Completion done) override;
    void stop() override;
    void shutdown() override;

private:
    struct Workers;

    void onPolled(bool first, const std::string& body);
    void onPollEnded(std::optional<HubError> error);
    void finishStopIfDone();

    TransportContext context_;
    std::shared_ptr<Workers> workers_;
    std::shared_ptr<bool> alive_;
    Completion startDone_;
    bool open_ = false;
    bool stopping_ = false;
    bool pollEnded_ = false;
    bool deleteDone_ = false;
    std::optional<HubError> closeError_;
};

}  // namespace QuorvaneSignalR
