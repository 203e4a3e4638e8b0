#include "QuorvaneAPIAccess/QuorvaneAPIAccessAPI.h"

namespace QuorvaneAPIAccess {

runtime::ClientContext& clientContext() {
    static runtime::ClientContext context("QuorvaneAPIAccess");
    return context;
}

}  // namespace QuorvaneAPIAccess
