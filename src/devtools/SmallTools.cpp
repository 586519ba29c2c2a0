/*
 * Gathers small components that developers place in a scene to watch or exercise one part of the
 * game. Some poll on each update and copy what they find to a label or a field; others wait to be
 * called and then file statistics, write to the log or answer the step sequencer. They do not
 * depend on each other.
 */
#include "devtools/SmallTools.h"

#include "match/steps/GameStepController.h"
#include "platform/engine/draw/Atlas.h"
#include "platform/engine/draw/Image.h"
#include "platform/engine/draw/RichText.h"
#include "platform/engine/draw/Text.h"
#include "rules/state/GameStats.h"
#include "rules/state/TG_Player.h"

namespace tg
{

void PNL_Player::SetPlayer(TG_Player* p_player) { m_player = p_player; }

void PNL_Player::Update()
{
    if (!m_player)
        return;
    // The name is escaped because it lands inside markup: a tag typed into a name must not change
    // the colour or break the label.
    m_textTitre->SetText(Format("<color=\"{0}\">{1}</color>", m_player->hasAuthority() ? "green" : "black",
                                RichText::Escape(m_player->ToString())));
    m_textGold->SetText(std::to_string(m_player->Gold()));
}

// Fields that are not named here keep the defaults of the statistics type.
void TestStats::TestFullData() { GameStats::SaveGameStats({.playerCount = 3, .position = 1, .monumentFace = 0}); }

// The nine scores run from 10 to 18 without a repeat, so one that lands under the wrong heading
// can be recognised.
void TestStats::TestPartialData()
{
    GameStats::SaveGameStats({.gameMode = 1,
                              .extensions = 1,
                              .playerCount = 5,
                              .position = 2,
                              .monument = 1,
                              .monumentFace = 'b',
                              .scoreMilitaire = 10,
                              .scoreTresor = 11,
                              .scoreMonument = 12,
                              .scoreCivil = 13,
                              .scoreCommerce = 14,
                              .scoreScientifique = 15,
                              .scoreGuildes = 16,
                              .scoreChieftains = 17,
                              .scoreHarbors = 18,
                              .cards = {100, 101, 102},
                              .gold = 6,
                              .debts = 1,
                              .cardSold = 2,
                              .warToken1 = 2,
                              .warToken3 = 2,
                              .warToken5 = 2,
                              .defeatToken = 2});
}

void ShaderTest::Update()
{
    Image& image = *node().Get<Image>();
    // The value counts repeats while the image wants the size of one, hence the inverse: 4 repeats
    // give a scale of 0.25. Zero and negative values leave the image as it is, which also avoids a
    // division by zero.
    if (Property == "_ScaleUV" && maValeur > 0)
        image.m_detailScale = 1 / maValeur;
    else if (Property == "_Alpha")
        image.m_color = image.m_color.WithAlpha(maValeur);
}

void TESTSpritePacker::Update()
{
    const SpritePtr& sprite = node().Get<Image>()->m_sprite;
    // The exchange remembers the new sprite and hands back the former one, so the pixels are
    // loaded once per change and not on every frame. When the sprite is taken away, the last
    // results stay.
    if (std::exchange(m_inspected, sprite) == sprite || !sprite)
        return;
    const Bitmap pixels = sprite->LoadPixels();
    spriteName = sprite->name();
    // The longer side decides: a wide, low picture is left out as soon as its width exceeds the
    // limit.
    isPacked = std::max(pixels.width, pixels.height) <= Atlas::MAX_SIDE;
    textureName = isPacked ? "Atlas" : spriteName;
}

void ListenerViewTester::ReportDone()
{
    // This runs five seconds after the gold changed, and there may be no sequencer left to tell by
    // then.
    if (GameStepController* sequencer = GameStepController::Instance())
        sequencer->OnStepActionDone(ActionView::GOLD_UPDATE, this);
}

} // namespace tg
