/*
 * Wraps the generated access and acceptor clients in blocking calls that return std::expected, and
 * builds their request bodies and the reduced organisation config. Each call starts an
 * asynchronous request whose completion lands on the client's response queue, then waits for it on
 * a future. configureServiceClients sets the base paths and that queue. setAuthorizationHeader
 * attaches the bearer token that registration returns, once registration has checked the token and
 * silo id.
 */
#include "QuorvaneSDK/Managers/QuorvaneAPI.h"

#include <future>

#include "BuildSettings.h"
#include "QuorvaneAPIAcceptor/APIs/CustomerAPI.h"
#include "QuorvaneAPIAcceptor/QuorvaneAPIAcceptorAPI.h"
#include "QuorvaneAPIAccess/APIs/CustomerAPI.h"
#include "QuorvaneAPIAccess/APIs/OrganisationAPI.h"
#include "QuorvaneAPIAccess/QuorvaneAPIAccessAPI.h"
#include "QuorvaneSDK/Managers/UserAgent.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/WallClock.h"
#include "runtime/HTTPHeaderFields.h"

namespace QuorvaneSDK {
namespace {

using AcceptorAPI = QuorvaneAPIAcceptor::QuorvaneAPIAcceptorAPI;
using AccessAPI = QuorvaneAPIAccess::QuorvaneAPIAccessAPI;

// Starts a completion-form operation and waits for its one completion, which arrives on the
// client's response queue.
template <typename T, typename Start>
std::expected<T, APIError> awaitCompletion(Start start) {
    // The promise is shared so that the completion closure owns it for as long as the client holds
    // the closure. A second completion would make set_value throw std::future_error.
    auto promise = std::make_shared<std::promise<std::expected<T, QuorvaneRuntime::ErrorResponse>>>();
    auto future = promise->get_future();
    start(
        [promise](std::expected<T, QuorvaneRuntime::ErrorResponse> result) { promise->set_value(std::move(result)); });
    // Blocks the calling thread until the completion has run on the response queue.
    auto result = future.get();
    // The runtime's error response becomes an APIError, and a success value is moved out.
    if (!result) return std::unexpected(APIError::fromResponse(std::move(result.error())));
    return std::move(*result);
}

// Drops the Empty payload so that operations without a value return expected<void>. The error
// passes through unchanged.
std::expected<void, APIError> withoutValue(const std::expected<QuorvaneRuntime::Empty, APIError>& result) {
    if (!result) return std::unexpected(result.error());
    return {};
}

}  // namespace

QuorvaneAPI::Result<RealtimeConfig> QuorvaneAPI::registerCustomer(const std::string& organisationId,
                                                                  const QuorvaneConfig& userConfig) const {
    auto now = QuorvanePlatform::currentTimeMillis();
    // The current time becomes tabOpenAt. If the clock fails, no request is made.
    if (!now) return std::unexpected(APIError::because("Cannot register: " + now.error().description()));
    auto body = registrationBody(organisationId, userConfig, UserAgent::text(), *now);
    // `start` runs before awaitCompletion returns, so the reference captures of locals such as
    // `body` stay valid for the call.
    auto reply = awaitCompletion<QuorvaneAPIAccess::RegisterCustomerResponse>([&](auto completion) {
        QuorvaneAPIAccess::CustomerAPI{}.customerRegisterCustomer(body, AccessAPI::apiResponseQueue(),
                                                                  std::move(completion));
    });
    if (!reply) return std::unexpected(std::move(reply.error()));
    // Each check rejects the whole registration, and nothing of a rejected reply is returned.
    // Example: the silo id "a/b" fails here before the token is looked at.
    if (!isValidSiloId(reply->siloId)) {
        return std::unexpected(APIError::because("Registration returned a silo id that is not a plain path segment"));
    }
    // The token becomes the bearer header of every later request, the hub's included.
    if (!QuorvaneRuntime::isSafeHTTPHeaderValue(reply->accessToken)) {
        return std::unexpected(APIError::because("Registration returned an access token that no header may carry"));
    }
    return RealtimeConfig{reply->accessToken, reply->siloId};
}

QuorvaneAPI::Result<OrganizationConfig> QuorvaneAPI::fetchOrgConfig(const std::string& organisationId) const {
    auto reply = awaitCompletion<QuorvaneAPIAccess::OrganisationSDKConfig>([&](auto completion) {
        QuorvaneAPIAccess::OrganisationAPI{}.organisationGetSdkConfig(organisationId, AccessAPI::apiResponseQueue(),
                                                                      std::move(completion));
    });
    if (!reply) return std::unexpected(std::move(reply.error()));
    // Missing fields of the reply take their defaults in organizationConfig.
    return organizationConfig(*reply);
}

QuorvaneAPI::Result<void> QuorvaneAPI::makeCoBrowseRequest() const {
    auto reply = awaitCompletion<QuorvaneAPIAcceptor::RequestCoBrowseResponse>([](auto completion) {
        QuorvaneAPIAcceptor::CustomerAPI{}.customerRequestCoBrowse(AcceptorAPI::apiResponseQueue(),
                                                                   std::move(completion));
    });
    // The response's content is dropped; only success or error is reported.
    if (!reply) return std::unexpected(std::move(reply.error()));
    return {};
}

QuorvaneAPI::Result<void> QuorvaneAPI::cancelCoBrowseRequest() const {
    return withoutValue(awaitCompletion<QuorvaneRuntime::Empty>([](auto completion) {
        QuorvaneAPIAcceptor::CustomerAPI{}.customerCancelCoBrowseRequest(AcceptorAPI::apiResponseQueue(),
                                                                         std::move(completion));
    }));
}

// Marks the user's call participant as ongoing; the other fields of the body stay unset.
QuorvaneAPI::Result<void> QuorvaneAPI::updateParticipants(const std::string& userParticipantUUID) const {
    auto body = participantUpdate(userParticipantUUID);
    return withoutValue(awaitCompletion<QuorvaneRuntime::Empty>([&](auto completion) {
        QuorvaneAPIAcceptor::CustomerAPI{}.customerUpdateParticipant(body, AcceptorAPI::apiResponseQueue(),
                                                                     std::move(completion));
    }));
}

// Reports which of audio, video and screen share are on; the participant id and status stay unset.
QuorvaneAPI::Result<void> QuorvaneAPI::updateParticipants(const CallInputs& inputs) const {
    auto body = participantUpdate(inputs);
    return withoutValue(awaitCompletion<QuorvaneRuntime::Empty>([&](auto completion) {
        QuorvaneAPIAcceptor::CustomerAPI{}.customerUpdateParticipant(body, AcceptorAPI::apiResponseQueue(),
                                                                     std::move(completion));
    }));
}

std::string QuorvaneAPI::frameworkVersion() {
    // Falls back to a fixed text, so registration always sends some sdkVersion.
    if (auto version = QuorvanePlatform::Bundle::sdk().stringForInfoDictionaryKey(
            QuorvanePlatform::Bundle::shortVersionStringKey)) {
        return *version;
    }
    QLOG_ERROR("Unable to retrieve the framework version.");
    return "<version not found>";
}

void QuorvaneAPI::configureServiceClients(const Endpoint& endpoint,
                                          std::shared_ptr<QuorvanePlatform::DispatchQueue> responseQueue) {
    AccessAPI::setBasePath(endpoint.restBasePath("access"));
    AcceptorAPI::setBasePath(endpoint.restBasePath("acceptor"));
    // The first client gets a copy and the second gets the moved pointer, so both share the same
    // queue.
    AccessAPI::setAPIResponseQueue(responseQueue);
    AcceptorAPI::setAPIResponseQueue(std::move(responseQueue));
}

void QuorvaneAPI::setAuthorizationHeader(const std::string& accessToken) {
    // Both clients get the same one-entry header map. registerCustomer has already checked that
    // the token can be carried in a header.
    QuorvaneRuntime::Headers headers{{"Authorization", "Bearer " + accessToken}};
    AccessAPI::setCustomHeaders(headers);
    AcceptorAPI::setCustomHeaders(std::move(headers));
}

QuorvaneAPIAccess::RegisterCustomer QuorvaneAPI::registrationBody(const std::string& organisationId,
                                                                  const QuorvaneConfig& userConfig,
                                                                  std::string userAgent, std::int64_t tabOpenAt) {
    QuorvaneAPIAccess::RegisterCustomer body;
    body.organisationId = organisationId;
    body.deviceId = userConfig.deviceId();
    // The device id fills both deviceId and tabId.
    body.tabId = userConfig.deviceId();
    body.externalData.externalId = userConfig.userId();
    body.externalData.name = userConfig.name();
    body.externalData.email = userConfig.email();
    body.externalData.env = userConfig.env();
    // customData is sent as an empty object rather than left unset.
    body.externalData.customData = std::map<std::string, nlohmann::json>{};
    body.domain = BuildSettings::siteDomain;
    body.userAgent = std::move(userAgent);
    body.sdkPlatform = "ios";
    body.sdkVersion = frameworkVersion();
    body.isAnonymous = false;
    body.tabOpenAt = tabOpenAt;
    body.tabCurrentUrl = BuildSettings::pageAddress;
    return body;
}

// Audio, video and screen share default to off. Each start-off flag is forced true when its
// feature is off, and otherwise defaults to true. Example: enableAudio true with
// startWithMicrophoneOff absent gives true. enableAudio false with startWithMicrophoneOff false
// still gives true.
OrganizationConfig QuorvaneAPI::organizationConfig(const QuorvaneAPIAccess::OrganisationSDKConfig& config) {
    QuorvaneAPIAccess::OrganisationCoBrowseConfig coBrowse =
        config.coBrowse.value_or(QuorvaneAPIAccess::OrganisationCoBrowseConfig{});
    BackendCoBrowseConfig reduced;
    reduced.enableAudio = coBrowse.enableAudio.value_or(false);
    reduced.enableVideo = coBrowse.enableVideo.value_or(false);
    reduced.enableScreenShare = coBrowse.webRTCScreenShareEnabled.value_or(false);
    reduced.startWithMicrophoneOff = !reduced.enableAudio || coBrowse.startWithMicrophoneOff.value_or(true);
    reduced.startWithCameraOff = !reduced.enableVideo || coBrowse.startWithCameraOff.value_or(true);
    reduced.privacyPolicyURL = coBrowse.privacyPolicyURL;
    reduced.privacyPolicyCustomText = coBrowse.privacyPolicyCustomText;
    // isBlocked is always false in this result.
    return OrganizationConfig{.isBlocked = false, .coBrowse = std::move(reduced)};
}

QuorvaneAPIAcceptor::CoBrowseUpdateParticipant QuorvaneAPI::participantUpdate(const std::string& userParticipantUUID) {
    QuorvaneAPIAcceptor::CoBrowseUpdateParticipant body;
    body.webRTCId = userParticipantUUID;
    body.webRTCStatus = "ongoing";
    return body;
}

QuorvaneAPIAcceptor::CoBrowseUpdateParticipant QuorvaneAPI::participantUpdate(const CallInputs& inputs) {
    QuorvaneAPIAcceptor::CoBrowseUpdateParticipant body;
    body.audioEnabled = inputs.audio;
    body.videoEnabled = inputs.video;
    body.screenShareEnabled = inputs.screen;
    return body;
}

// Accepts only non-empty ASCII letters, digits, '-' and '_', so the id cannot add slashes, dots or
// query characters to a path. Example: "eu_01" passes, while "a/b" and "" fail.
bool QuorvaneAPI::isValidSiloId(const std::string& siloId) {
    if (siloId.empty()) return false;
    for (char c : siloId) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!plain) return false;
    }
    return true;
}

}  // namespace QuorvaneSDK
