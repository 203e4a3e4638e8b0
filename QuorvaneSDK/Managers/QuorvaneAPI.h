#pragma once

#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <string>

#include "QuorvaneAPIAcceptor/Models/CoBrowseUpdateParticipant.h"
#include "QuorvaneAPIAccess/Models/OrganisationSDKConfig.h"
#include "QuorvaneAPIAccess/Models/RegisterCustomer.h"
#include "QuorvaneSDK/Endpoint.h"
#include "QuorvaneSDK/Models/CallInputs.h"
#include "QuorvaneSDK/Models/OrganizationConfig.h"
#include "QuorvaneSDK/Models/RealtimeConfig.h"
#include "QuorvaneSDK/QuorvaneConfig.h"
#include "platform/dispatch/DispatchQueue.h"
#include "runtime/ErrorResponse.h"

namespace QuorvaneSDK {

// Why a facade operation failed: the service client's ErrorResponse, unchanged, or a failure of
// the SDK's own before or after the request. Its description never holds a token.
struct APIError {
    std::optional<QuorvaneRuntime::ErrorResponse> errorResponse;
    std::string message;

    static APIError fromResponse(QuorvaneRuntime::ErrorResponse response) { return {std::move(response), {}}; }
    static APIError because(std::string message) { return {std::nullopt, std::move(message)}; }
    std::string description() const { return errorResponse ? errorResponse->description() : message; }
};

// The SDK's facade over the two service clients: each operation sends one request and waits for
// its reply. They block, so call them on a task thread (QuorvanePlatform::Task), never on the clients'
// response queue, where the replies arrive.
class QuorvaneAPI {
public:
    template <typename T>
    using Result = std::expected<T, APIError>;

    // Registers the user as a customer of the organisation (the access service). A reply whose
    // silo id is not a plain path segment, or whose access token holds a CR, an LF or a NUL, fails.
    Result<RealtimeConfig> registerCustomer(const std::string& organisationId, const QuorvaneConfig& userConfig) const;
    // Reads the organisation's SDK configuration (the access service), reduced to what the SDK uses.
    Result<OrganizationConfig> fetchOrgConfig(const std::string& organisationId) const;
    // Asks for a co-browse, and withdraws the request (the acceptor service).
    Result<void> makeCoBrowseRequest() const;
    Result<void> cancelCoBrowseRequest() const;
    // Reports the user's call participant, and its media switches.
    Result<void> updateParticipants(const std::string& userParticipantUUID) const;
    Result<void> updateParticipants(const CallInputs& inputs) const;

    // The SDK's own short version, or "<version not found>" with an error line.
    static std::string frameworkVersion();

    // Points both clients at `endpoint`'s REST bases and their replies at `responseQueue`.
    static void configureServiceClients(const Endpoint& endpoint,
                                        std::shared_ptr<QuorvanePlatform::DispatchQueue> responseQueue);
    // Makes "Authorization: Bearer <token>" the only custom header of both clients.
    static void setAuthorizationHeader(const std::string& accessToken);

    // The registration body, as registerCustomer() fills it.
    static QuorvaneAPIAccess::RegisterCustomer registrationBody(const std::string& organisationId,
                                                                const QuorvaneConfig& userConfig, std::string userAgent,
                                                                std::int64_t tabOpenAt);
    static OrganizationConfig organizationConfig(const QuorvaneAPIAccess::OrganisationSDKConfig& config);
    static QuorvaneAPIAcceptor::CoBrowseUpdateParticipant participantUpdate(const std::string& userParticipantUUID);
    static QuorvaneAPIAcceptor::CoBrowseUpdateParticipant participantUpdate(const CallInputs& inputs);
    // A silo id goes into the hub's address, so only a plain path segment is accepted:
    // letters, digits, "-" and "_".
    static bool isValidSiloId(const std::string& siloId);
};

}  // namespace QuorvaneSDK
