/*
 * Each touch records one sheet opening with the preferred extension and microphone-button setting
 * current at that moment.
 */
#include "platform/SystemBroadcastPickerView.h"

namespace platform {

void SystemBroadcastPickerView::sendTouchUpInsideToButton() {
    sheetOpenings_.push_back({preferredExtension_, showsMicrophoneButton_});
}

}  // namespace platform
