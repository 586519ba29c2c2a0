/*
 * Registers the languages and fonts as resources for the locale service, and makes the UI services
 * as nodes that each carry one component.
 */
#include "scenes/services/UIServices.h"

#include "ui/audio/AudioController.h"
#include "ui/input/EventSystemManager.h"
#include "ui/input/Tactile.h"
#include "ui/locale/FontPackManager.h"
#include "ui/locale/S_Locate.h"
#include "ui/pictures/AvatarProxy.h"
#include "ui/pictures/ImageProxy.h"

namespace tg::UIServices
{
namespace
{

// Returns the node rather than the component, so that the functions built on it have the signature
// of a template.
template <class T> Node& Service(Node& p_parent, const char* p_name)
{
    return p_parent.AddChild(p_name).Add<T>().node();
}

} // namespace

void InstallLocalisation()
{
    const auto config = std::make_shared<LocalisationConfig>();
    config->m_supportedLanguages = {"de", "en", "fr", "es", "pl", "nl", "it"};
    Resources::Add(LocalisationConfig::RESOURCE_NAME, config);

    // The base fonts have the letters of all of them.
    const auto latin = std::make_shared<FontPack>();
    latin->Name = "Latin";
    // The pack is tagged with the whole language list, so a language added above is also taken to
    // be covered by these fonts.
    latin->Tags = config->m_supportedLanguages;
    Resources::Add(FontPackManager::RESOURCE_FOLDER + latin->Name, latin);

    // Comes last, once both the configuration and the font pack are registered.
    S_Locate::Initialize();
}

Node& Audio(Node& p_parent) { return Service<AudioController>(p_parent, "Audio"); }
Node& Avatars(Node& p_parent) { return Service<AvatarProxy>(p_parent, "AvatarProxy"); }
Node& Events(Node& p_parent) { return Service<EventSystemManager>(p_parent, "EventSystem"); }
Node& GestureHub(Node& p_parent) { return Service<Tactile>(p_parent, "TactileManager"); }

Node& Images(Node& p_parent)
{
    using enum PictoPaymentType;
    // One colour for the four types that mean a card can't be paid for or built.
    constexpr Color REFUSED = Color::Rgb(0x8a2520);
    constexpr std::pair<PictoPaymentType, Color> BACKGROUNDS[] = {
        {Chained, Color::Rgb(0x2f6fb0)}, {Gold, Color::Rgb(0x85591d)}, {Free, Color::Rgb(0x3f9355)},
        {NotEnoughRsc, REFUSED},         {NotEnoughGold, REFUSED},     {Doublon, REFUSED},
        {Unavailable, REFUSED}};

    auto& images = p_parent.AddChild("ImageProxy").Add<ImageProxy>();
    // The picture's name is the prefix and the type's text, so Gold gives "Payment_Gold". A type
    // without a row in the table gets no entry here.
    for (const auto& [type, background] : BACKGROUNDS)
        images.m_pictosList.push_back({type, BundleSource::IngameUI, "Payment_" + ToString(type), background});
    return images.node();
}

} // namespace tg::UIServices
