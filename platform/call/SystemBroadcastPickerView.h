#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/View.h"

namespace QuorvanePlatform {

// The system's control that opens the screen-broadcast sheet, in which the user starts the
// host application's broadcast upload extension. The control is one button; sending that
// button's touch-up-inside opens the sheet, as a tap on it would. This machine has no such
// sheet: the picker records each opening instead.
class SystemBroadcastPickerView : public View {
public:
    using View::View;

    // The bundle identifier of the extension the sheet offers; with none, every one is offered.
    const std::optional<std::string>& preferredExtension() const { return preferredExtension_; }
    void setPreferredExtension(std::optional<std::string> identifier) { preferredExtension_ = std::move(identifier); }
    // Whether the sheet offers to send the microphone along.
    bool showsMicrophoneButton() const { return showsMicrophoneButton_; }
    void setShowsMicrophoneButton(bool shows) { showsMicrophoneButton_ = shows; }

    // The picker's button's touch-up-inside: opens the broadcast sheet.
    void sendTouchUpInsideToButton();

    // One opening of the sheet, with what it offered.
    struct SheetOpening {
        std::optional<std::string> preferredExtension;
        bool showsMicrophoneButton = true;

        friend bool operator==(const SheetOpening&, const SheetOpening&) = default;
    };
    const std::vector<SheetOpening>& sheetOpenings() const { return sheetOpenings_; }

private:
    std::optional<std::string> preferredExtension_;
    bool showsMicrophoneButton_ = true;
    std::vector<SheetOpening> sheetOpenings_;
};

}  // namespace QuorvanePlatform
