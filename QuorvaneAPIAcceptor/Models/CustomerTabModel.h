/*
 * Holds the customer tab's pushed state: the cause of the push, whether events are on, and
 * optional co-browse, queue, participant and meeting details. fields() lists all nine members for
 * the runtime's coding under their member names. operator== compares them all, recursing into each
 * nested model.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "QuorvaneAPIAcceptor/Models/CoBrowseInvitationModel.h"
#include "QuorvaneAPIAcceptor/Models/CoBrowseMirrorModel.h"
#include "QuorvaneAPIAcceptor/Models/CoBrowseParticipant.h"
#include "QuorvaneAPIAcceptor/Models/CustomerTabStateSourceEvent.h"
#include "QuorvaneAPIAcceptor/Models/MeetingEntity.h"
#include "QuorvaneAPIAcceptor/Models/MeetingInvitationModel.h"
#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// The state of the customer's tab, pushed by the customer hub with "stateUpdated".
struct CustomerTabModel {
    // Read from a wire text or an integer code.
    CustomerTabStateSourceEvent sourceEvent{};
    // Value-initialised to false. sourceEvent above defaults to tabSwitch, whose integer code is
    // -1, not 0, so the enum's underlying value and its wire code differ.
    bool eventsEnabled{};
    std::optional<CoBrowseInvitationModel> coBrowseInvitation;
    std::optional<CoBrowseMirrorModel> coBrowseMirror;
    std::optional<std::string> ongoingCoBrowseId;
    // The struct places no bound on this value, and empty and 0 are different values under
    // operator==.
    std::optional<std::int64_t> coBrowseRequestQueuePosition;
    std::optional<std::vector<CoBrowseParticipant>> participants;
    std::optional<MeetingInvitationModel> meetingInvitation;
    // A full MeetingEntity, unlike meetingInvitation, which carries only ids and names.
    std::optional<MeetingEntity> meeting;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("sourceEvent", &CustomerTabModel::sourceEvent),
            QuorvaneRuntime::field("eventsEnabled", &CustomerTabModel::eventsEnabled),
            QuorvaneRuntime::field("coBrowseInvitation", &CustomerTabModel::coBrowseInvitation),
            QuorvaneRuntime::field("coBrowseMirror", &CustomerTabModel::coBrowseMirror),
            QuorvaneRuntime::field("ongoingCoBrowseId", &CustomerTabModel::ongoingCoBrowseId),
            QuorvaneRuntime::field("coBrowseRequestQueuePosition", &CustomerTabModel::coBrowseRequestQueuePosition),
            QuorvaneRuntime::field("participants", &CustomerTabModel::participants),
            QuorvaneRuntime::field("meetingInvitation", &CustomerTabModel::meetingInvitation),
            QuorvaneRuntime::field("meeting", &CustomerTabModel::meeting)};
    }

    bool operator==(const CustomerTabModel&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
