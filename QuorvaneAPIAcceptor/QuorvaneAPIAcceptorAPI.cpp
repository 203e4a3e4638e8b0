/*
 * Defines the client's single runtime context.
 */
#include "QuorvaneAPIAcceptor/QuorvaneAPIAcceptorAPI.h"

#include "runtime/URLSessionRequestBuilder.h"

namespace QuorvaneAPIAcceptor {

QuorvaneRuntime::ClientContext& clientContext() {
    // A function-local static is built once, thread-safely, on the first call and lives until
    // exit, so every caller shares it.
    static QuorvaneRuntime::ClientContext context("QuorvaneAPIAcceptor",
                                                  QuorvaneRuntime::URLSessionRequestBuilderFactory::maker());
    return context;
}

}  // namespace QuorvaneAPIAcceptor
