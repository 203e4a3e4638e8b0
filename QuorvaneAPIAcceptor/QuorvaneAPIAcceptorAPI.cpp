#include "QuorvaneAPIAcceptor/QuorvaneAPIAcceptorAPI.h"

#include "runtime/URLSessionRequestBuilder.h"

namespace QuorvaneAPIAcceptor {

runtime::ClientContext& clientContext() {
    static runtime::ClientContext context("QuorvaneAPIAcceptor", runtime::URLSessionRequestBuilderFactory::maker());
    return context;
}

}  // namespace QuorvaneAPIAcceptor
