#pragma once

#include <string>

// A device that the advertising service is to treat as a test device: a label and the identifier
// handed to the service.
class admobTestUserInfo {
public:
    admobTestUserInfo() = default;
    admobTestUserInfo(std::string deviceName, std::string deviceId)
        : deviceName(std::move(deviceName)), deviceId(std::move(deviceId)) {}

    const std::string& DeviceName() const { return deviceName; }
    const std::string& DeviceId() const { return deviceId; }

private:
    std::string deviceName;
    std::string deviceId;
};
