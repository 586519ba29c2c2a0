/*
 * Gathers facts about a Linux machine from uname, SDL, OpenGL and the text files under /proc, /sys
 * and /etc. Entry yields "Unknown" for what it cannot find and Number turns that into 0, so
 * callers need no error handling of their own. The OpenGL facts need a current context; gathered
 * without one, the texts say "Unknown" and the limits stay 0. Supports later works from the stored
 * version and extension texts.
 */
#include "platform/engine/sdl/DeviceFacts.h"

#include "platform/engine/core/Strings.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <filesystem>
#include <fstream>
#include <sys/utsname.h>

namespace tg
{
namespace
{

constexpr const char* UNKNOWN = "Unknown";

/// What follows the separator on the first line that begins with the key.
std::string Entry(const char* p_file, std::string_view p_key, char p_separator)
{
    // A file that cannot be opened yields no lines and ends at UNKNOWN. For the key PRETTY_NAME
    // and '=', the line PRETTY_NAME="Some OS" gives Some OS, without its quotes.
    std::ifstream file(p_file);
    for (std::string line; std::getline(file, line);)
        if (line.starts_with(p_key))
            return Strings::Replace(Strings::Trim(line.substr(line.find(p_separator) + 1)), "\"", "");
    return UNKNOWN;
}

// The empty key fits any line, and a line read by getline holds no '\n'. The failed find gives
// npos, which plus one wraps to 0, so the whole line is kept.
std::string FirstLine(const char* p_file) { return Entry(p_file, "", '\n'); }

// Base 0 accepts hexadecimal, so "0x1f" gives 31. Reading stops at the first character that does
// not fit: "2400.12" gives 2400 and "Unknown" gives 0.
int Number(const std::string& p_text) { return static_cast<int>(std::strtol(p_text.c_str(), nullptr, 0)); }

/// 45 for a text that begins with "4.5".
int VersionNumber(const std::string& p_text)
{
    // Only a single digit before the dot is understood; other texts, "Unknown" among them, give 0.
    return p_text.size() >= 3 && p_text[1] == '.' ? 10 * (p_text[0] - '0') + p_text[2] - '0' : 0;
}

void GatherBattery(DeviceFacts& p_facts)
{
    int percent = -1;
    switch (SDL_GetPowerInfo(nullptr, &percent))
    {
    case SDL_POWERSTATE_ON_BATTERY: p_facts.batteryStatus = "Discharging"; break;
    case SDL_POWERSTATE_CHARGING: p_facts.batteryStatus = "Charging"; break;
    case SDL_POWERSTATE_CHARGED: p_facts.batteryStatus = "Full"; break;
    default: p_facts.batteryStatus = UNKNOWN; break;
    }
    // A negative percentage means SDL could not tell, and the level keeps its default of -1.
    if (percent >= 0)
        p_facts.batteryLevel = static_cast<float>(percent) / 100;
}

void GatherGraphics(DeviceFacts& p_facts)
{
    // These come from files and need no context, so they are read before the early return.
    p_facts.graphicsID = Number(FirstLine("/sys/class/drm/card0/device/device"));
    p_facts.graphicsVendorID = Number(FirstLine("/sys/class/drm/card0/device/vendor"));
    p_facts.graphicsName = p_facts.graphicsVendor = p_facts.graphicsVersion = UNKNOWN;
    if (!SDL_WasInit(SDL_INIT_VIDEO) || !SDL_GL_GetCurrentContext())
        return;

    const auto text = [](GLenum p_name) -> std::string {
        // Looked up at run time through SDL; the header's declaration only lends its type.
        const GLubyte* value = reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"))(p_name);
        return value ? reinterpret_cast<const char*>(value) : UNKNOWN;
    };
    const auto integer = reinterpret_cast<decltype(&glGetIntegerv)>(SDL_GL_GetProcAddress("glGetIntegerv"));
    p_facts.graphicsName = text(GL_RENDERER);
    p_facts.graphicsVendor = text(GL_VENDOR);
    p_facts.graphicsVersion = text(GL_VERSION);
    // The added space ends the last name like the others, which the search in Supports relies on.
    p_facts.graphicsExtensions = text(GL_EXTENSIONS) + ' ';
    p_facts.shaderLevel = VersionNumber(text(GL_SHADING_LANGUAGE_VERSION));
    integer(GL_MAX_TEXTURE_SIZE, &p_facts.maxTextureSize);
    integer(GL_MAX_CUBE_MAP_TEXTURE_SIZE, &p_facts.maxCubemapSize);
    integer(GL_MAX_DRAW_BUFFERS, &p_facts.renderTargets);
}

/// Whether a device of that class has the attribute.
bool HasDeviceWith(const char* p_folder, const char* p_attribute)
{
    // With an error code, a missing folder gives an empty iteration instead of an exception.
    std::error_code error;
    for (const auto& device : std::filesystem::directory_iterator(p_folder, error))
        if (std::filesystem::exists(device.path() / p_attribute, error))
            return true;
    return false;
}

} // namespace

DeviceFacts DeviceFacts::Gather()
{
    // Zeroed, so that the texts are empty if uname fails.
    utsname system{};
    uname(&system);

    DeviceFacts facts;
    facts.name = system.nodename;
    facts.type = "Desktop";
    facts.model = FirstLine("/sys/class/dmi/id/product_name");
    facts.processorCount = SDL_GetCPUCount();
    facts.processorType = Entry("/proc/cpuinfo", "model name", ':');
    facts.processorMegahertz = Number(Entry("/proc/cpuinfo", "cpu MHz", ':'));
    facts.systemFamily = system.sysname;
    facts.operatingSystem = Entry("/etc/os-release", "PRETTY_NAME", '=') + ", " + system.release + ' ' + system.machine;
    facts.audio = HasDeviceWith("/sys/class/sound", "id");
    facts.accelerometer = HasDeviceWith("/sys/bus/iio/devices", "in_accel_x_raw");
    facts.gyroscope = HasDeviceWith("/sys/bus/iio/devices", "in_anglvel_x_raw");
    GatherBattery(facts);
    GatherGraphics(facts);
    return facts;
}

bool DeviceFacts::Supports(int p_version, const std::string& p_extension) const
{
    // A version text of "4.6" counts as 46 and passes for 33. The space after the name keeps it
    // from matching a longer name that begins the same way.
    return VersionNumber(graphicsVersion) >= p_version ||
           graphicsExtensions.find(p_extension + ' ') != std::string::npos;
}

} // namespace tg
