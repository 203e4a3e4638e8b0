/*
 * Each touch-up-inside appends one SheetOpening that copies the preferred extension and microphone
 * flag as they are at that moment.
 */
#include "platform/call/SystemBroadcastPickerView.h"

namespace QuorvanePlatform {

void SystemBroadcastPickerView::sendTouchUpInsideToButton() {
    sheetOpenings_.push_back({preferredExtension_, showsMicrophoneButton_});
}

}  // namespace QuorvanePlatform
