#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "runtime/SharedBytes.h"
#include "runtime/WireEnum.h"

namespace QuorvaneRuntime {

// A file on disk, sent as a multipart file part or as an octet-stream body.
struct FileURL {
    std::filesystem::path path;
    bool operator==(const FileURL&) const = default;
};

// A value handed to a request as a parameter, header, path or query value. An enumeration is
// held as its wire text (its raw value), which is all the helpers ever use of it. Bytes are
// shared between copies (a JSON body among them is large).
class ParameterValue {
public:
    using List = std::vector<std::optional<ParameterValue>>;
    using Bytes = std::vector<std::uint8_t>;
    using Storage = std::variant<std::string, bool, std::int64_t, double, SharedBytes, FileURL, List>;

    ParameterValue(std::string text) : storage_(std::move(text)) {}
    ParameterValue(const char* text) : storage_(std::string(text)) {}
    ParameterValue(bool flag) : storage_(flag) {}
    ParameterValue(std::int64_t number) : storage_(number) {}
    ParameterValue(int number) : storage_(static_cast<std::int64_t>(number)) {}
    ParameterValue(double number) : storage_(number) {}
    ParameterValue(Bytes bytes) : storage_(SharedBytes(std::move(bytes))) {}
    ParameterValue(SharedBytes bytes) : storage_(std::move(bytes)) {}
    ParameterValue(FileURL file) : storage_(std::move(file)) {}
    ParameterValue(List list) : storage_(std::move(list)) {}
    template <WireEnum Enum>
    ParameterValue(Enum value) : storage_(std::string(toString(value))) {}
    template <typename T>
    ParameterValue(const std::vector<T>& values) : storage_(List(values.begin(), values.end())) {}

    const Storage& storage() const { return storage_; }
    template <typename T>
    const T* get() const {
        if constexpr (std::is_same_v<T, Bytes>) {
            const auto* shared = std::get_if<SharedBytes>(&storage_);
            return shared ? &shared->bytes() : nullptr;
        } else {
            return std::get_if<T>(&storage_);
        }
    }
    bool isList() const { return get<List>() != nullptr; }

    bool operator==(const ParameterValue&) const = default;

private:
    Storage storage_;
};

using Parameters = std::map<std::string, ParameterValue>;

}  // namespace QuorvaneRuntime
