/*
 * Builds the text that describes the machine, as headed sections of labelled values. DeviceReport
 * gathers the facts once and passes the same snapshot to Capabilities, so the sections agree with
 * one another; the memory sizes are asked of SystemInfo instead. Section does all the layout and
 * ends its text with a blank line, which is why the sections can simply be appended in the order
 * they are to be read.
 */
#include "services/reports/DeviceReport.h"

#include "platform/engine/Engine.h"
#include "platform/engine/core/Format.h"
#include "platform/engine/draw/SystemInfo.h"
#include "platform/engine/sdl/DeviceFacts.h"
#include "platform/net/transport/DeviceKey.h"

namespace tg
{
namespace
{

// Versions are written without their dot, 43 standing for OpenGL 4.3. No OpenGL version comes near
// 100 in that notation, so a row that passes this value depends on the extension alone.
constexpr int NO_CORE_VERSION = 100;

// One row of a section. The unit comes last and defaults to empty, so that a row without one can
// be written as a pair.
struct Line
{
    /// With the tabs that line its value up.
    const char* label;
    FormatArg value;
    const char* unit = "";
};

// Each row becomes a tab, a dash, the label, a colon and the value with its unit directly behind
// it. A row of "Type\t" and "OpenGL" gives "-Type", a tab, then ": OpenGL": the label's tabs stand
// before the colon, so a renamed label may need a different number of them.
std::string Section(const char* p_heading, std::initializer_list<Line> p_lines)
{
    std::string text = Format("{0}:\n", p_heading);
    for (const Line& line : p_lines)
        text += Format("\t-{0}: {1}{2}\n", line.label, line.value.Text(), line.unit);
    // The last row has already ended its own line, so this second line break is what leaves the
    // blank line.
    return text + '\n';
}

// The graphics rows ask for a core version together with the extension that offered the feature
// earlier. Location Service and Vibration are constants, not measurements.
std::string Capabilities(const DeviceFacts& p_facts)
{
    // Shared by three rows: rendering to a cubemap, image effects and, together with volumes, 3D
    // render textures.
    const bool frameBuffers = p_facts.Supports(30, "GL_ARB_framebuffer_object");
    const bool volumes = p_facts.Supports(12, "GL_EXT_texture3D");
    return Section("Device Capabilities",
                   {{"Audio\t\t\t\t\t\t", p_facts.audio},
                    {"Location Service\t\t\t\t", false},
                    {"Accelerometer\t\t\t\t", p_facts.accelerometer},
                    {"Motion Vectors\t\t\t\t", p_facts.Supports(30, "GL_ARB_texture_rg")},
                    {"Gyroscope\t\t\t\t\t", p_facts.gyroscope},
                    {"Vibration\t\t\t\t\t", false},
                    {"NPOT Support\t\t\t\t", p_facts.Supports(20, "GL_ARB_texture_non_power_of_two") ? "Full" : "None"},
                    {"Copy Texture\t\t\t\t", p_facts.Supports(43, "GL_ARB_copy_image") ? "Basic" : "None"},
                    {"Render Target Count\t\t\t", p_facts.renderTargets},
                    {"Render to Cubemap\t\t\t", frameBuffers},
                    {"2D Array Textures\t\t\t", p_facts.Supports(30, "GL_EXT_texture_array")},
                    {"3D Textures\t\t\t\t\t", volumes},
                    {"3D Render Textures\t\t\t", volumes && frameBuffers},
                    {"Sparse Textures\t\t\t\t", p_facts.Supports(NO_CORE_VERSION, "GL_ARB_sparse_texture")},
                    {"Cubemap Array Textures\t\t", p_facts.Supports(40, "GL_ARB_texture_cube_map_array")},
                    {"Compute Shaders\t\t\t", p_facts.Supports(43, "GL_ARB_compute_shader")},
                    {"Image Effects\t\t\t\t", frameBuffers},
                    {"Instancing\t\t\t\t\t", p_facts.Supports(31, "GL_ARB_draw_instanced")},
                    {"Shadows\t\t\t\t\t", p_facts.Supports(14, "GL_ARB_shadow")},
                    {"Raw Shadow Depth Sampling\t", p_facts.Supports(14, "GL_ARB_depth_texture")}});
}

} // namespace

std::string DeviceReport()
{
    const DeviceFacts facts = DeviceFacts::Gather();
    // The identifier belongs to the key kept in the data folder rather than to the hardware, so it
    // lasts no longer than that file does.
    const std::string identity = DeviceKey::LoadOrCreate(Engine::Current().DataFolder() / "device.key").Identity();

    // The battery level is held as a fraction and shown as a percentage: 0.5 is multiplied by 100
    // and printed with "%" as 50%. "Mo" is the French abbreviation for megabytes, the unit in
    // which SystemInfo answers.
    std::string text = Section("Device Informations", {{"Name\t\t\t\t", facts.name},
                                                       {"Unique Identifier\t", identity},
                                                       {"Type\t\t\t\t", facts.type},
                                                       {"Model\t\t\t\t", facts.model},
                                                       {"System Memory\t\t", SystemInfo::SystemMemoryMegabytes(), "Mo"},
                                                       {"Processor Count\t\t", facts.processorCount},
                                                       {"Processor Type\t\t", facts.processorType},
                                                       {"Processor Frequency\t", facts.processorMegahertz},
                                                       {"Battery Status\t\t", facts.batteryStatus},
                                                       {"Battery Level\t\t", facts.batteryLevel * 100, "%"}});
    text += Section("OS Informations",
                    {{"Operating System\t", facts.operatingSystem}, {"OS Family\t\t\t", facts.systemFamily}});
    // The type is fixed text, as the capabilities are also asked for in terms of OpenGL.
    text += Section("Graphics Device Informations", {{"Name\t\t\t", facts.graphicsName},
                                                     {"ID\t\t\t\t", facts.graphicsID},
                                                     {"Memory\t\t", SystemInfo::GraphicsMemoryMegabytes(), "Mo"},
                                                     {"Type\t\t\t", "OpenGL"},
                                                     {"Vendor\t\t\t", facts.graphicsVendor},
                                                     {"Vendor ID\t\t", facts.graphicsVendorID},
                                                     {"Version\t\t\t", facts.graphicsVersion}});
    // The engine draws from one thread, with OpenGL's own conventions and no depth buffer.
    text += Section("Graphics Informations", {{"MultiThreaded\t\t\t", false},
                                              {"Shader Level\t\t\t", facts.shaderLevel},
                                              {"Max Texture Size\t\t\t", facts.maxTextureSize},
                                              {"Max Cubemap Size\t\t", facts.maxCubemapSize},
                                              {"UV starts at Top\t\t\t", false},
                                              {"Uses Reversed Z-Buffer\t", false}});
    return text + Capabilities(facts);
}

} // namespace tg
