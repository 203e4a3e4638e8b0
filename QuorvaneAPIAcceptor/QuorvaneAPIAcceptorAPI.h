#pragma once

// The QuorvaneAPIAcceptor client's own instance of the client runtime: its settings and shared
// JSON coding, under the names the client's callers use.

#include <expected>
#include <string>

#include "runtime/ClientContext.h"
#include "runtime/Coding.h"
#include "runtime/JSONEncodable.h"

namespace QuorvaneAPIAcceptor {

// The client's one runtime context; lives for the whole process.
runtime::ClientContext& clientContext();

using CodableHelper = runtime::CodableHelperFacade<&clientContext>;
using Configuration = runtime::ConfigurationFacade<&clientContext>;

// The query value of one of this client's records (found by argument-dependent lookup).
template <runtime::Record T>
std::expected<std::string, runtime::EncodingError> queryValue(const T& record) {
    return runtime::recordQueryValue(record, clientContext().codableHelper);
}

}  // namespace QuorvaneAPIAcceptor
