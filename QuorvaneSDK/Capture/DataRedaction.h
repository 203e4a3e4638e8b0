#pragma once

#include <functional>
#include <memory>

#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/View.h"

namespace QuorvaneSDK {

// A container that the host wraps around content to keep it out of captures. While it is in a
// window's hierarchy, it reports its frame in that window's coordinates to every collection
// (DataRedactionEditor); off the hierarchy it reports nothing.
class DataRedaction final : public QuorvanePlatform::View {
public:
    using Content = std::function<std::shared_ptr<QuorvanePlatform::View>()>;

    // Builds the content and holds it at its own origin, taking the content's size.
    static std::shared_ptr<DataRedaction> make(Content content);
    ~DataRedaction() override;

    const Content& content() const { return content_; }

private:
    explicit DataRedaction(Content content);
    void reportFrame() const;

    const Content content_;
    QuorvanePlatform::NotificationCenter::ObserverToken observer_;
};

}  // namespace QuorvaneSDK
