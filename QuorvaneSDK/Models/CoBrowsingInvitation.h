#pragma once

#include <memory>
#include <string>

namespace QuorvaneSDK {

class CoBrowsing;

// An agent's invitation to co-browse, answered through the manager that received it.
struct CoBrowsingInvitation {
    std::string id;        // the co-browse id
    std::string fullname;  // the agent's name
    std::weak_ptr<CoBrowsing> coBrowsing;

    // Accept or decline through the manager; nothing is sent once the manager is gone.
    // Defined in Managers/CoBrowsing.cpp, beside the manager they call.
    void accept() const;
    void decline() const;
};

}  // namespace QuorvaneSDK
