/*
 * Declares the metric client: three POST reports, each as an asynchronous call that takes a
 * response queue and an Empty completion, paired with a builder form that returns the prepared
 * request. All three take the same inputs, a metric name and an optional MetricRequest.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "QuorvaneAPIAccess/APIs/Operations.h"
#include "QuorvaneAPIAccess/Models/MetricRequest.h"
#include "platform/dispatch/DispatchQueue.h"

namespace QuorvaneAPIAccess {

// Metric reports, under "/api/metrics/{metric}".
class MetricAPI {
public:
    virtual ~MetricAPI() = default;

    // metric is a required string and becomes part of the route, while the MetricRequest body may
    // be left empty.
    virtual std::shared_ptr<RequestTask> metricDistribution(
        const std::string& metric, const std::optional<MetricRequest>& metricRequest,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> metricDistributionWithRequestBuilder(
        const std::string& metric, const std::optional<MetricRequest>& metricRequest) const;

    virtual std::shared_ptr<RequestTask> metricIncrement(
        const std::string& metric, const std::optional<MetricRequest>& metricRequest,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    // Same shape as the distribution pair; only the final route segment differs, here and in the
    // timer pair below.
    virtual RequestBuilderResult<Empty> metricIncrementWithRequestBuilder(
        const std::string& metric, const std::optional<MetricRequest>& metricRequest) const;

    virtual std::shared_ptr<RequestTask> metricTimer(const std::string& metric,
                                                     const std::optional<MetricRequest>& metricRequest,
                                                     std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
                                                     Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> metricTimerWithRequestBuilder(
        const std::string& metric, const std::optional<MetricRequest>& metricRequest) const;
};

}  // namespace QuorvaneAPIAccess
