#pragma once

namespace QuorvaneSDK {

struct CoBrowsingInvitation;

// Answers the agents' invitations to co-browse: the co-browse manager that received them.
class CoBrowsingInvitationResponder {
public:
    virtual ~CoBrowsingInvitationResponder() = default;
    virtual void accept(const CoBrowsingInvitation& invitation) = 0;
    virtual void decline(const CoBrowsingInvitation& invitation) = 0;
};

}  // namespace QuorvaneSDK
