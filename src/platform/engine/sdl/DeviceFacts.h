#pragma once

#include <string>

namespace tg
{

/// What the machine says of itself. What it does not say is "Unknown" or 0.
struct DeviceFacts
{
    static DeviceFacts Gather();

    /// Whether OpenGL is at least of that version, such as 33 for 3.3, or else has the extension.
    bool Supports(int p_version, const std::string& p_extension) const;

    std::string name;
    std::string type;
    std::string model;
    int processorCount = 0;
    std::string processorType;
    int processorMegahertz = 0;
    std::string batteryStatus;
    /// From 0 to 1, or -1 without a battery.
    float batteryLevel = -1;
    std::string operatingSystem;
    std::string systemFamily;
    bool audio = false;
    bool accelerometer = false;
    bool gyroscope = false;

    // Known once the window has drawn.
    std::string graphicsName;
    std::string graphicsVendor;
    std::string graphicsVersion;
    std::string graphicsExtensions;
    int graphicsID = 0;
    int graphicsVendorID = 0;
    /// Such as 45 for version 4.50 of the shading language.
    int shaderLevel = 0;
    int maxTextureSize = 0;
    int maxCubemapSize = 0;
    int renderTargets = 0;
};

} // namespace tg
