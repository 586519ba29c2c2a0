/*
 * Fills score cells from a single table that gives each theme its background sprite, its element
 * and whether the pictogram has to be replaced. The newer cell draws on all three, whereas the
 * older one takes just the element and sets its pictogram regardless. In both, Init sets the
 * theme's pictures and then writes the score, and SetScoreValue can change the number later by
 * itself.
 */
#include "views/screen/scores/ThemeScoreView.h"

#include "platform/engine/draw/Image.h"
#include "platform/engine/draw/Text.h"
#include "ui/pictures/ImageProxy.h"

namespace tg
{
namespace
{

struct ThemeLook
{
    const char* background = "";
    Element element = Element::Undefined;
    /// The others are told by their background's colour, and keep the template's pictogram.
    bool setsPictogram = true;
};

// A theme without a case gets the struct's defaults, so its element is Undefined and its pictogram
// is set, as it is for Money.
ThemeLook LookOf(ScoreTheme p_theme)
{
    switch (p_theme)
    {
    case ScoreTheme::Military: return {"Scores_Bkg_Militaire", Element::ShieldToken, false};
    case ScoreTheme::Money: return {"Scores_Bkg_Tresor", Element::Coin};
    case ScoreTheme::Monument: return {"Scores_Bkg_Monument", Element::MonumentStep};
    case ScoreTheme::Civil: return {"Scores_Bkg_Civil", Element::Blue, false};
    case ScoreTheme::Commerce: return {"Scores_Bkg_Commerce", Element::Yellow, false};
    case ScoreTheme::Guilds: return {"Scores_Bkg_Guildes", Element::Purple, false};
    case ScoreTheme::Scientist: return {"Scores_Bkg_Scientifique", Element::Green, false};
    case ScoreTheme::Chieftains: return {"Scores_Bkg_Chieftains", Element::White, false};
    case ScoreTheme::Harbors: return {"Scores_Bkg_Noire", Element::Black, false};
    case ScoreTheme::Total: return {"Scores_Bkg_Parchemin", Element::VictoryPoint};
    default: return {};
    }
}

} // namespace

Element ScoreThemeElement(ScoreTheme p_theme) { return LookOf(p_theme).element; }

void ThemeScoreView_NEW::Init(ScoreTheme p_themeScore, int p_score)
{
    UpdateScoreThemeType(p_themeScore);
    SetScoreValue(p_score);
}

void ThemeScoreView_NEW::SetScoreValue(int p_score) { m_textValue->SetText(std::to_string(p_score)); }

void ThemeScoreView_NEW::UpdateScoreThemeType(ScoreTheme p_themeScore)
{
    m_themeScore = p_themeScore;
    node().SetName(ToString(p_themeScore));
    const ThemeLook look = LookOf(p_themeScore);
    UpdateBackground(look.background);
    // Military has false here, so the image keeps whatever sprite it held, while Money replaces it
    // with the coin.
    if (look.setsPictogram)
        m_pictoScoreTheme->m_sprite = ImageProxy::Instance()->GetElementImage(look.element);
}

void ThemeScoreView_NEW::UpdateBackground(const std::string& p_spriteName)
{
    m_backgroundScoreTheme->m_sprite = ImageProxy::Instance()->GetIngameUI(p_spriteName);
}

void ThemeScoreView::Init(ScoreTheme p_themeScore, int p_score, bool p_visibleAtInit)
{
    Show(p_visibleAtInit);
    m_themeScore = p_themeScore;
    m_pictoScoreTheme->m_sprite = ImageProxy::Instance()->GetElementImage(ScoreThemeElement(p_themeScore));
    SetScoreValue(p_score);
}

void ThemeScoreView::SetScoreValue(int p_score) { m_textValue->SetText(std::to_string(p_score)); }

// Switches the children and not the node itself, unlike the base class, so the cell's own active
// flag stays as it was.
void ThemeScoreView::Show(bool p_shown)
{
    for (Node* child : node().Children())
        child->SetActive(p_shown);
}

} // namespace tg
