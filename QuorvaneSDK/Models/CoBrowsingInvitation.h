#pragma once

#include <memory>
#include <string>

#include "QuorvaneSDK/Models/CoBrowsingInvitationResponder.h"

namespace QuorvaneSDK {

// An agent's invitation to co-browse, answered through the manager that received it.
struct CoBrowsingInvitation {
    std::string id;        // the co-browse id
    std::string fullname;  // the agent's name
    std::weak_ptr<CoBrowsingInvitationResponder> responder;

    // Accept or decline through the manager; nothing is sent once the manager is gone.
    void accept() const {
        if (auto manager = responder.lock()) manager->accept(*this);
    }
    void decline() const {
        if (auto manager = responder.lock()) manager->decline(*this);
    }
};

}  // namespace QuorvaneSDK
