/*
 * Defines the client's one runtime context as a function-local static, so it is built once,
 * thread-safely, on first use.
 */
#include "QuorvaneAPIAccess/QuorvaneAPIAccessAPI.h"

#include "runtime/URLSessionRequestBuilder.h"

namespace QuorvaneAPIAccess {

QuorvaneRuntime::ClientContext& clientContext() {
    static QuorvaneRuntime::ClientContext context("QuorvaneAPIAccess",
                                                  QuorvaneRuntime::URLSessionRequestBuilderFactory::maker());
    return context;
}

}  // namespace QuorvaneAPIAccess
