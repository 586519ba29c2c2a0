/*
 * Lets a client look at the screen, wait for it to change and measure the sound. The looking
 * requests pick their nodes with Query and turn them into JSON; Wait polls queries while the
 * driver runs frames; Listen takes what the audio device has captured, a tenth of a second at a
 * time. A failure is thrown, and the driver makes an error reply of it.
 */
#include "driver/Query.h"
#include "platform/engine/controls/InputField.h"
#include "platform/engine/controls/Toggle.h"
#include "platform/engine/core/Strings.h"
#include "platform/engine/draw/Image.h"
#include "platform/engine/draw/Text.h"
#include "platform/engine/draw/Typesetter.h"

#include <numeric>

namespace tg
{
namespace
{

constexpr double DEFAULT_PATIENCE = 30;

Json Describe(const Query::Match& p_match)
{
    const Node& node = *p_match.node;
    // This is the whole rectangle, which may reach off screen, unlike p_match.rect, the part that
    // shows. The optional fields below appear when the node has the component.
    const Rect rect = node.WorldRect();
    Json fields{
        {"name", node.name()}, {"path", node.Path()}, {"rect", {rect.min.x, rect.min.y, rect.Width(), rect.Height()}}};
    if (const Text* label = node.Get<Text>())
        fields["text"] = label->PlainText();
    if (const Image* image = node.Get<Image>(); image && image->m_sprite)
        fields["sprite"] = image->m_sprite->name();
    if (const Selectable* control = node.Get<Selectable>())
        fields["interactable"] = control->IsInteractable();
    if (const Toggle* toggle = node.Get<Toggle>())
        fields["on"] = toggle->isOn();
    return fields;
}

Json Nodes(Driver&, const Json& p_request)
{
    Json nodes = Json::array();
    for (const Query::Match& match : Query(p_request).Run())
        nodes.push_back(Describe(match));
    return {{"scene", Scenes().ActiveSceneName()}, {"nodes", nodes}};
}

/// The visible labels that lack their translation, show a character that their font has no glyph for, or do not fit.
Json Problems(Driver&, const Json&)
{
    Json problems = Json::array();
    // An empty text fits any enabled label whose own text is not empty, so the matches all have a
    // Text and the pointer below can be followed without a test.
    for (const Query::Match& match : Query(Json{{"text", ""}}).Run())
    {
        const Text& label = *match.node->Get<Text>();
        // The tests form a chain, so a label is listed once, under the first problem found. Text
        // within an input field may overflow.
        if (label.text().find("MissingStr") != std::string::npos)
            problems.push_back("untranslated " + match.node->Path() + ": " + label.text());
        else if (const std::u32string& missing = label.Block().missing; !missing.empty())
            problems.push_back("no glyph for \"" + Strings::EncodeUtf8(missing) + "\" in " + match.node->Path() + ": " +
                               label.text());
        else if (label.Overflows() && !match.node->GetInParent<InputField>())
            problems.push_back("overflowing " + match.node->Path() + ": " + label.text());
    }
    return {{"problems", problems}};
}

Json Screenshot(Driver& p_driver, const Json& p_request)
{
    const std::string file = p_request.at("file");
    if (!Screen::Capture().value().SavePng(file))
        throw std::runtime_error("cannot write " + file);
    return Problems(p_driver, p_request);
}

/// As when the player drags the window's edge to "size", [width, height] in pixels.
Json Resize(Driver& p_driver, const Json& p_request)
{
    const Json& size = p_request.at("size");
    p_driver.app().window().Resize({size.at(0).get<float>(), size.at(1).get<float>()});
    p_driver.Frames();
    return {};
}

Json Advance(Driver& p_driver, const Json& p_request)
{
    // Both may be given: the seconds pass first, then the extra frames.
    p_driver.RunFor(p_request.value("seconds", 0.0));
    p_driver.Frames(p_request.value("frames", 0));
    return {{"time", Time::RealTime()}};
}

/// Until a node shows, or with "gone" until it does not; with "any", a list of such conditions, until one of them
/// holds.
Json Wait(Driver& p_driver, const Json& p_request)
{
    // A request without "any" becomes a list of one, so a plain wait takes the same path.
    const Json conditions = p_request.value("any", Json::array({p_request}));
    const std::vector<Query> queries(conditions.begin(), conditions.end());
    std::size_t which = 0;
    const auto oneHolds = [&] {
        // A condition holds when being empty equals "gone": nodes found and gone false, or none
        // found and gone true. The loop leaves which at the first that holds, and the reply reads
        // it from there.
        for (which = 0; which < queries.size(); ++which)
            if (queries[which].Run().empty() == conditions[which].value("gone", false))
                return true;
        return false;
    };
    if (!p_driver.RunUntil(oneHolds, p_request.value("timeout", DEFAULT_PATIENCE)))
        throw std::runtime_error("waited in vain in the scene " + Scenes().ActiveSceneName());
    return {{"which", which}, {"time", Time::RealTime()}};
}

/// Runs for "seconds", and answers the loudness of each tenth of a second.
Json Listen(Driver& p_driver, const Json& p_request)
{
    AudioDevice* audio = p_driver.app().audio();
    if (!audio)
        throw std::runtime_error("the driver was started without --sound");
    // Throws away what was captured before the request, so that the first level covers its own
    // tenth alone.
    audio->TakeCapture();
    Json levels = Json::array();
    // Rounded to whole tenths: 0.25 s becomes 3 of them.
    for (long tenths = std::lround(p_request.at("seconds").get<double>() * 10); tenths > 0; --tenths)
    {
        p_driver.RunFor(0.1);
        const std::vector<float> samples = audio->TakeCapture();
        const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
        // The root mean square: samples 0.5 and -0.5 give 0.5. No samples count as silence, which
        // also avoids a division by zero.
        levels.push_back(samples.empty() ? 0 : std::sqrt(energy / double(samples.size())));
    }
    return {{"levels", levels}};
}

} // namespace

void AddScreenRequests(Driver& p_driver)
{
    p_driver.On("nodes", Nodes);
    p_driver.On("problems", Problems);
    p_driver.On("screenshot", Screenshot);
    p_driver.On("resize", Resize);
    p_driver.On("advance", Advance);
    p_driver.On("wait", Wait);
    p_driver.On("listen", Listen);
}

} // namespace tg
