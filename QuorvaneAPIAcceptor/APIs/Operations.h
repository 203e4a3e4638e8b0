#pragma once

// The names this client's endpoint groups are written with: the operation engine bound to the
// client's context, the result of a builder form and the completion of a completion form.

#include "QuorvaneAPIAcceptor/QuorvaneAPIAcceptorAPI.h"
#include "runtime/Operation.h"

namespace QuorvaneAPIAcceptor {

using Operations = QuorvaneRuntime::OperationEngine<&clientContext>;

// The result of operations without a reply body.
using Empty = QuorvaneRuntime::Empty;
// A file on disk, for uploads.
using FileURL = QuorvaneRuntime::FileURL;

// A builder form's result: the prepared builder, or the error that kept the request from
// being prepared (nothing is sent then).
template <typename T>
using RequestBuilderResult = QuorvaneRuntime::RequestBuilderResult<T>;

// A completion form's completion: called once, on the response queue, with the result or the
// ErrorResponse. A null `apiResponseQueue` stands for the client's current apiResponseQueue.
template <typename T>
using Completion = QuorvaneRuntime::OperationCompletion<T>;

}  // namespace QuorvaneAPIAcceptor
