/*
 * Sets up a stage on which cards can be drawn and turns the drawn pictograms back into text that
 * tests can compare. Describe walks the direct children of a line and has Name translate each
 * sprite into a word.
 */
#include "CardTest.h"

#include "match/scenes/ScenesName.h"
#include "scenes/services/UIServices.h"
#include "ui/pictures/ImageProxy.h"

namespace tg
{

namespace
{

std::string Name(const PictoView& p_picto)
{
    // Sprites are named by number; stoi throws on a name that is not one.
    const int code = std::stoi(p_picto.sprite()->name());
    // The number alone does not tell an element from a special picto, so the sprite itself is
    // compared.
    const bool isElement = p_picto.sprite() == ImageProxy::Instance()->GetElementImage(Element(code));
    return (isElement ? ToString(Element(code)) : ToString(ImageProxy::SpecialPicto(code))) +
           (p_picto.m_text->node().IsActiveSelf() ? p_picto.text() : "");
}

} // namespace

Node& StageForCards(Vec2 p_size)
{
    UIServices::InstallLocalisation();
    for (const auto service : {UIServices::Images, UIServices::Events, UIServices::GestureHub})
        Instantiate(service, Scenes().PersistentRoot());
    ImageProxy::Instance()->LoadSceneResources("");
    ImageProxy::Instance()->LoadSceneResources(ScenesName::GameScene);
    return Node::Create("Stage").Place(Align::Center, p_size);
}

std::string Describe(const Node& p_line)
{
    std::string text;
    for (const Node* item : p_line.Children())
    {
        // Doomed children are passed over, so a redrawn line reads correctly before the old items
        // are gone.
        if (item->IsDoomed() || !item->Get<BaseSortingLayer>())
            continue;
        const auto pictos = item->GetAllInChildren<PictoView>();
        text += text.empty() ? "" : " ";
        text += !pictos.empty() ? Name(*pictos.front()) : item->Get<PowerView>() ? "?" : "/";
        // The first picto names the item; later ones are labelled by their parent node, as in
        // "Brown(BotRight Coin2)".
        for (std::size_t i = 1; i < pictos.size(); ++i)
            text += Format("({0} {1})", pictos[i]->node().Parent()->name(), Name(*pictos[i]));
    }
    return text;
}

} // namespace tg
