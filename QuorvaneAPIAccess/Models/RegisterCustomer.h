#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/Coding.h"

namespace QuorvaneAPIAccess {

// The customer's identity in the host application.
struct CustomerExternalData {
    std::string externalId;
    std::optional<std::string> name;
    std::optional<std::string> email;
    std::optional<std::vector<std::string>> roles;
    std::optional<std::string> env;
    std::optional<std::map<std::string, nlohmann::json>> customData;

    static constexpr auto fields() {
        return std::tuple{
            runtime::field("externalId", &CustomerExternalData::externalId),
            runtime::field("name", &CustomerExternalData::name),
            runtime::field("email", &CustomerExternalData::email),
            runtime::field("roles", &CustomerExternalData::roles),
            runtime::field("env", &CustomerExternalData::env),
            runtime::field("customData", &CustomerExternalData::customData),
        };
    }
    bool operator==(const CustomerExternalData&) const = default;
};

// A description of the customer's device.
struct DeviceInfoData {
    std::optional<std::string> browser;
    std::optional<std::string> os;
    std::optional<std::string> engine;
    std::optional<std::string> screen;
    std::optional<std::string> window;
    std::optional<std::string> type;
    std::optional<std::string> locale;
    std::optional<std::string> timezone;
    std::optional<std::string> ua;
    std::optional<std::string> domain;
    std::optional<std::string> fingerprintId;

    static constexpr auto fields() {
        return std::tuple{
            runtime::field("browser", &DeviceInfoData::browser),
            runtime::field("os", &DeviceInfoData::os),
            runtime::field("engine", &DeviceInfoData::engine),
            runtime::field("screen", &DeviceInfoData::screen),
            runtime::field("window", &DeviceInfoData::window),
            runtime::field("type", &DeviceInfoData::type),
            runtime::field("locale", &DeviceInfoData::locale),
            runtime::field("timezone", &DeviceInfoData::timezone),
            runtime::field("ua", &DeviceInfoData::ua),
            runtime::field("domain", &DeviceInfoData::domain),
            runtime::field("fingerprintId", &DeviceInfoData::fingerprintId),
        };
    }
    bool operator==(const DeviceInfoData&) const = default;
};

// The body of customer registration. `tabOpenAt` is milliseconds since 1970.
struct RegisterCustomer {
    std::string organisationId;
    std::string deviceId;
    std::string tabId;
    CustomerExternalData externalData;
    std::string domain;
    std::string userAgent;
    std::optional<std::string> sdkPlatform;
    std::optional<std::string> sdkVersion;
    std::optional<bool> isAnonymous;
    std::int64_t tabOpenAt = 0;
    std::string tabCurrentUrl;
    std::optional<std::string> agentReferenceId;
    std::optional<DeviceInfoData> deviceInfo;

    static constexpr auto fields() {
        return std::tuple{
            runtime::field("organisationId", &RegisterCustomer::organisationId),
            runtime::field("deviceId", &RegisterCustomer::deviceId),
            runtime::field("tabId", &RegisterCustomer::tabId),
            runtime::field("externalData", &RegisterCustomer::externalData),
            runtime::field("domain", &RegisterCustomer::domain),
            runtime::field("userAgent", &RegisterCustomer::userAgent),
            runtime::field("sdkPlatform", &RegisterCustomer::sdkPlatform),
            runtime::field("sdkVersion", &RegisterCustomer::sdkVersion),
            runtime::field("isAnonymous", &RegisterCustomer::isAnonymous),
            runtime::field("tabOpenAt", &RegisterCustomer::tabOpenAt),
            runtime::field("tabCurrentUrl", &RegisterCustomer::tabCurrentUrl),
            runtime::field("agentReferenceId", &RegisterCustomer::agentReferenceId),
            runtime::field("deviceInfo", &RegisterCustomer::deviceInfo),
        };
    }
    bool operator==(const RegisterCustomer&) const = default;
};

}  // namespace QuorvaneAPIAccess
