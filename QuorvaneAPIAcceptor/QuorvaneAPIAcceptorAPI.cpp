#include "QuorvaneAPIAcceptor/QuorvaneAPIAcceptorAPI.h"

namespace QuorvaneAPIAcceptor {

runtime::ClientContext& clientContext() {
    static runtime::ClientContext context("QuorvaneAPIAcceptor");
    return context;
}

}  // namespace QuorvaneAPIAcceptor
