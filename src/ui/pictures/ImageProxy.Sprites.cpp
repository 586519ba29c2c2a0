/*
 * Turns cards, ages, monuments and payments into a bundle name and a sprite name, then looks the
 * pair up among the open bundles. Nothing is loaded here: a picture whose bundle no scene in use
 * has asked for comes back as null. Numeric ids become sprite names as plain digits through
 * `Numbered`, so id 7 is the sprite "7".
 */
#include "ui/pictures/ImageProxy.h"
#include "rules/model/Card.h"

namespace tg
{
namespace
{

// An age has no illustration of its own: it has a banner among the in-game pictures and borrows
// the illustration of one card.
struct AgePictures
{
    const char* banner;
    int illustratedByCard;
};

/// By `AgeType`.
constexpr AgePictures AGE_PICTURES[] = {{"AgeChieftains", 361}, {"AgeI", 106}, {"AgeII", 222}, {"AgeIII", 356}};

// The tokens lie in the same bundle as the pictures numbered by `Element`. Their number is this
// base plus the age, so the first age has "101" and the third "103".
constexpr int VICTORY_TOKEN_BASE = 100;

} // namespace

SpritePtr ImageProxy::GetSprite(const std::string& p_bundleName, const std::string& p_spriteName) const
{
    const auto bundle = m_spriteBundles.find(p_bundleName);
    return bundle == m_spriteBundles.end() ? nullptr : bundle->second.GetSprite(p_spriteName);
}

SpritePtr ImageProxy::GetVictoryTokenSpriteByAge(AgeType p_age) const
{
    // The age of chieftains has no token, so it gives null like a value out of range.
    const bool hasWar = p_age >= AgeType::AGE_1 && p_age <= AgeType::AGE_3;
    return hasWar ? Numbered(BUNDLE_ELEMENTS, VICTORY_TOKEN_BASE + ToInt(p_age)) : nullptr;
}

SpritePtr ImageProxy::GetCardIllustration(int p_cardID, CardIllustrationType p_type) const
{
    switch (p_type)
    {
    case CardIllustrationType::Illustration: return Numbered(BUNDLE_CARD_ILLUST, p_cardID);
    case CardIllustrationType::Horizontal: return Numbered(BUNDLE_CARD_HORIZONTAL, p_cardID);
    case CardIllustrationType::Miniature: return Numbered(BUNDLE_CARD_MINI, p_cardID);
    }
    return nullptr;
}

SpritePtr ImageProxy::GetCardIllustration(const Card* p_card, CardIllustrationType p_type) const
{
    return p_card ? GetCardIllustration(p_card->CardID(), p_type) : nullptr;
}

SpritePtr ImageProxy::GetBackSide(const Card* p_card, AgeType p_currentAge) const
{
    if (!p_card)
        return nullptr;
    // White cards keep the chieftains' back in whatever age they are shown; the others take that
    // of the current age. In the second age a white card gets "0" and a red one "2".
    return Numbered(BUNDLE_CARD_BACK, ToInt(p_card->Color() == Element::White ? AgeType::CHIEFTAINS : p_currentAge));
}

SpritePtr ImageProxy::GetCardBackground(const Card* p_card) const
{
    return p_card ? Numbered(BUNDLE_CARD_BACKGROUND, ToInt(p_card->Color())) : nullptr;
}

SpritePtr ImageProxy::GetMonumentIllustration(int p_monumentID, MonumentIllustrationType p_type) const
{
    switch (p_type)
    {
    case MonumentIllustrationType::Lobby: return Numbered(BUNDLE_MONUMENT_LOBBY, p_monumentID);
    case MonumentIllustrationType::Mask: return Numbered(BUNDLE_MONUMENT_MASK, p_monumentID);
    case MonumentIllustrationType::Miniature: return Numbered(BUNDLE_MONUMENT_MINI, p_monumentID);
    // The full picture also serves the kinds without a case above, such as `Pano` and `Game3`. A
    // value outside the enumeration gives null.
    default: return IsDefined(p_type) ? Numbered(BUNDLE_MONUMENT_FULL, p_monumentID) : nullptr;
    }
}

SpritePtr ImageProxy::GetAgeIllustration(AgeType p_age, AgeIllustrationType p_type) const
{
    // Handled before the range check because it does not read the table: an unknown age is just a
    // sprite name that is not found.
    if (p_type == AgeIllustrationType::Picto)
        return Numbered(BUNDLE_UI_AGEPICTO, ToInt(p_age));
    // The age is an index into `AGE_PICTURES` below, so a value outside its four rows must stop
    // here.
    if (p_age < AgeType::CHIEFTAINS || p_age > AgeType::AGE_3 || !IsDefined(p_type))
        return nullptr;
    const AgePictures& pictures = AGE_PICTURES[ToInt(p_age)];
    // For the second age, `AgeInfos` gives the in-game sprite "AgeII" and `Illustration` the
    // picture of card 222.
    return p_type == AgeIllustrationType::AgeInfos ? GetIngameUI(pictures.banner)
                                                   : Numbered(BUNDLE_CARD_ILLUST, pictures.illustratedByCard);
}

std::vector<std::string> ImageProxy::GetAvatarsList() const
{
    const auto bundle = m_spriteBundles.find(BUNDLE_AVATARS);
    return bundle == m_spriteBundles.end() ? std::vector<std::string>{} : bundle->second.GetAllAssetNames();
}

SpritePtr ImageProxy::GetIllustration(BundleSource p_source, const std::string& p_name) const
{
    switch (p_source)
    {
    case BundleSource::IngameUI: return GetIngameUI(p_name);
    // Looked up by the sprite's own name, unlike `GetElementImage`, which starts from the
    // enumeration's number.
    case BundleSource::Element: return GetSprite(BUNDLE_ELEMENTS, p_name);
    case BundleSource::ChieftainsUI: return GetChieftainsUI(p_name);
    case BundleSource::Powers: return GetSprite(BUNDLE_POWERS, p_name);
    default: return nullptr;
    }
}

ImageProxy::PaymentPicto ImageProxy::GetSpriteByPictoPayment(PictoPaymentType p_type) const
{
    // The first row of a type wins. A type without a row gives black and no sprite; a row whose
    // picture is missing still gives its colour.
    const auto row = std::ranges::find(m_pictosList, p_type, &SpriteByPictoType::pictoPaymentType);
    if (row == m_pictosList.end())
        return {};
    return {row->pictoBackgroundColor, GetIllustration(row->bundleSource, row->imageName)};
}

} // namespace tg
