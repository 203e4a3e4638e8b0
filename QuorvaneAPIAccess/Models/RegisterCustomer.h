/*
 * Builds the registration request from three nested structs. RegisterCustomer carries the
 * organisation, device and tab identity, embeds one CustomerExternalData that says who the
 * customer is, and may carry a DeviceInfoData. In each struct, fields() pairs every member with a
 * JSON key of the same name for the QuorvaneRuntime coding layer, and operator== compares members
 * in order. Plain string and integer members have no absent state, so they hold empty strings or 0
 * until set.
 */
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
    // externalId is the only non-optional member of CustomerExternalData, and a default-built
    // instance holds an empty string here.
    std::string externalId;
    std::optional<std::string> name;
    std::optional<std::string> email;
    std::optional<std::vector<std::string>> roles;
    std::optional<std::string> env;
    // A std::map keeps one value per key, sorted by key, and each value may be any JSON value,
    // including nested objects or arrays.
    std::optional<std::map<std::string, nlohmann::json>> customData;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("externalId", &CustomerExternalData::externalId),
            QuorvaneRuntime::field("name", &CustomerExternalData::name),
            QuorvaneRuntime::field("email", &CustomerExternalData::email),
            QuorvaneRuntime::field("roles", &CustomerExternalData::roles),
            QuorvaneRuntime::field("env", &CustomerExternalData::env),
            QuorvaneRuntime::field("customData", &CustomerExternalData::customData),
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
    // ua and domain repeat RegisterCustomer's userAgent and domain as independent optionals, and
    // nothing here keeps the two pairs in step.
    std::optional<std::string> ua;
    std::optional<std::string> domain;
    std::optional<std::string> fingerprintId;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("browser", &DeviceInfoData::browser),
            QuorvaneRuntime::field("os", &DeviceInfoData::os),
            QuorvaneRuntime::field("engine", &DeviceInfoData::engine),
            QuorvaneRuntime::field("screen", &DeviceInfoData::screen),
            QuorvaneRuntime::field("window", &DeviceInfoData::window),
            QuorvaneRuntime::field("type", &DeviceInfoData::type),
            QuorvaneRuntime::field("locale", &DeviceInfoData::locale),
            QuorvaneRuntime::field("timezone", &DeviceInfoData::timezone),
            QuorvaneRuntime::field("ua", &DeviceInfoData::ua),
            QuorvaneRuntime::field("domain", &DeviceInfoData::domain),
            QuorvaneRuntime::field("fingerprintId", &DeviceInfoData::fingerprintId),
        };
    }
    bool operator==(const DeviceInfoData&) const = default;
};

// The body of customer registration. `tabOpenAt` is milliseconds since 1970.
struct RegisterCustomer {
    // Every identity string here is required and defaults to empty, so an unset organisationId,
    // deviceId or tabId cannot be told apart from an empty one.
    std::string organisationId;
    std::string deviceId;
    std::string tabId;
    CustomerExternalData externalData;
    std::string domain;
    std::string userAgent;
    std::optional<std::string> sdkPlatform;
    std::optional<std::string> sdkVersion;
    std::optional<bool> isAnonymous;
    // 0 is both the default and the epoch itself, so an unset value looks like a real timestamp; a
    // value of 1500 means 1.5 seconds after the epoch.
    std::int64_t tabOpenAt = 0;
    std::string tabCurrentUrl;
    std::optional<std::string> agentReferenceId;
    // The device info is optional as a whole, and when it is present any of its eleven members may
    // still be absent.
    std::optional<DeviceInfoData> deviceInfo;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("organisationId", &RegisterCustomer::organisationId),
            QuorvaneRuntime::field("deviceId", &RegisterCustomer::deviceId),
            QuorvaneRuntime::field("tabId", &RegisterCustomer::tabId),
            QuorvaneRuntime::field("externalData", &RegisterCustomer::externalData),
            QuorvaneRuntime::field("domain", &RegisterCustomer::domain),
            QuorvaneRuntime::field("userAgent", &RegisterCustomer::userAgent),
            QuorvaneRuntime::field("sdkPlatform", &RegisterCustomer::sdkPlatform),
            QuorvaneRuntime::field("sdkVersion", &RegisterCustomer::sdkVersion),
            QuorvaneRuntime::field("isAnonymous", &RegisterCustomer::isAnonymous),
            QuorvaneRuntime::field("tabOpenAt", &RegisterCustomer::tabOpenAt),
            QuorvaneRuntime::field("tabCurrentUrl", &RegisterCustomer::tabCurrentUrl),
            QuorvaneRuntime::field("agentReferenceId", &RegisterCustomer::agentReferenceId),
            QuorvaneRuntime::field("deviceInfo", &RegisterCustomer::deviceInfo),
        };
    }
    bool operator==(const RegisterCustomer&) const = default;
};

}  // namespace QuorvaneAPIAccess
