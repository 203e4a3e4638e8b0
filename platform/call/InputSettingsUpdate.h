/*
 * Nested optional update records for a call client's inputs: a ClientSettingsUpdate may carry an
 * InputSettingsUpdate, which may carry camera, microphone and screen-video updates, each down to
 * single optional fields. Every struct uses defaulted memberwise equality, so two updates are
 * equal only when the same fields are present with equal values.
 */
#pragma once

#include <optional>
#include <string>

#include "platform/call/MediaTrackFacingMode.h"

// Updates of a call client's settings. Every field is optional: absent leaves the setting as it
// is, a value sets it.

namespace QuorvanePlatform {

struct VideoMediaTrackSettingsUpdate {
    std::optional<std::string> deviceID;
    std::optional<double> width;
    std::optional<double> height;
    std::optional<double> frameRate;
    std::optional<MediaTrackFacingMode> facingMode;
    std::optional<bool> torch;
    std::optional<double> zoom;

    friend bool operator==(const VideoMediaTrackSettingsUpdate&, const VideoMediaTrackSettingsUpdate&) = default;
};

struct CameraInputSettingsUpdate {
    std::optional<bool> isEnabled;
    // Absent leaves every track setting as it is; a present update with all fields empty also
    // changes nothing, yet it compares unequal to absent.
    std::optional<VideoMediaTrackSettingsUpdate> settings;

    // Sets only isEnabled and leaves the track settings absent, so toggling the camera this way
    // changes no device, size or frame rate.
    static CameraInputSettingsUpdate enabled(bool isEnabled) { return {isEnabled, std::nullopt}; }

    friend bool operator==(const CameraInputSettingsUpdate&, const CameraInputSettingsUpdate&) = default;
};

struct MicrophoneInputSettingsUpdate {
    std::optional<bool> isEnabled;

    static MicrophoneInputSettingsUpdate enabled(bool isEnabled) { return {isEnabled}; }

    friend bool operator==(const MicrophoneInputSettingsUpdate&, const MicrophoneInputSettingsUpdate&) = default;
};

struct ScreenVideoInputSettingsUpdate {
    std::optional<bool> isEnabled;

    friend bool operator==(const ScreenVideoInputSettingsUpdate&, const ScreenVideoInputSettingsUpdate&) = default;
};

struct InputSettingsUpdate {
    std::optional<CameraInputSettingsUpdate> camera;
    std::optional<MicrophoneInputSettingsUpdate> microphone;
    std::optional<ScreenVideoInputSettingsUpdate> screenVideo;

    friend bool operator==(const InputSettingsUpdate&, const InputSettingsUpdate&) = default;
};

// What a join sets up front.
struct ClientSettingsUpdate {
    std::optional<InputSettingsUpdate> inputs;

    friend bool operator==(const ClientSettingsUpdate&, const ClientSettingsUpdate&) = default;
};

}  // namespace QuorvanePlatform
