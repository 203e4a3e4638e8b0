#include "QuorvaneAPIAccess/QuorvaneAPIAccessAPI.h"

#include "runtime/URLSessionRequestBuilder.h"

namespace QuorvaneAPIAccess {

runtime::ClientContext& clientContext() {
    static runtime::ClientContext context("QuorvaneAPIAccess", runtime::URLSessionRequestBuilderFactory::maker());
    return context;
}

}  // namespace QuorvaneAPIAccess
