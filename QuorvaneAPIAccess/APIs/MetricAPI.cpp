/*
 * Implements three metric reports (distribution, increment and timer) that differ only in the last
 * segment of the route. Each has a constant descriptor that POSTs a MetricRequest body to a route
 * with the metric name in its path, and none needs authentication. Each asynchronous method builds
 * its request with the matching builder method, then hands it, the response queue and the
 * completion to Operations::run. Each builder passes its descriptor and its arguments to
 * Operations::prepare, with Empty as the reply type.
 */
#include "QuorvaneAPIAccess/APIs/MetricAPI.h"

namespace QuorvaneAPIAccess {

namespace {

using QuorvaneRuntime::Authentication;
using QuorvaneRuntime::bodyArgument;
using QuorvaneRuntime::operation;
using QuorvaneRuntime::pathArgument;

// The metric name fills the {metric} placeholder, so metric "pageLoad" addresses
// "/api/metrics/pageLoad/distribution".
constexpr auto metricDistributionOperation =
    operation("POST", "/api/metrics/{metric}/distribution", Authentication::notRequired, pathArgument("metric"),
              bodyArgument("metricRequest"));
constexpr auto metricIncrementOperation =
    operation("POST", "/api/metrics/{metric}/increment", Authentication::notRequired, pathArgument("metric"),
              bodyArgument("metricRequest"));
constexpr auto metricTimerOperation = operation("POST", "/api/metrics/{metric}/timer", Authentication::notRequired,
                                                pathArgument("metric"), bodyArgument("metricRequest"));

}  // namespace

// The request comes from the virtual builder method, so a subclass that overrides the builder also
// changes what this call runs. std::move hands the queue and the completion on to Operations::run
// without copying them here.
std::shared_ptr<RequestTask> MetricAPI::metricDistribution(
    const std::string& metric, const std::optional<MetricRequest>& metricRequest,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(metricDistributionWithRequestBuilder(metric, metricRequest), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<Empty> MetricAPI::metricDistributionWithRequestBuilder(
    const std::string& metric, const std::optional<MetricRequest>& metricRequest) const {
    // The values are passed in the order the descriptor lists its arguments: the path value first,
    // then the body.
    return Operations::prepare<Empty>(metricDistributionOperation, metric, metricRequest);
}

std::shared_ptr<RequestTask> MetricAPI::metricIncrement(
    const std::string& metric, const std::optional<MetricRequest>& metricRequest,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(metricIncrementWithRequestBuilder(metric, metricRequest), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<Empty> MetricAPI::metricIncrementWithRequestBuilder(
    const std::string& metric, const std::optional<MetricRequest>& metricRequest) const {
    return Operations::prepare<Empty>(metricIncrementOperation, metric, metricRequest);
}

std::shared_ptr<RequestTask> MetricAPI::metricTimer(const std::string& metric,
                                                    const std::optional<MetricRequest>& metricRequest,
                                                    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
                                                    Completion<Empty> completion) const {
    return Operations::run(metricTimerWithRequestBuilder(metric, metricRequest), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<Empty> MetricAPI::metricTimerWithRequestBuilder(
    const std::string& metric, const std::optional<MetricRequest>& metricRequest) const {
    return Operations::prepare<Empty>(metricTimerOperation, metric, metricRequest);
}

}  // namespace QuorvaneAPIAccess
