/*
 * Builds two developer scenes: a page with three cards of small tools, and a backdrop with the age
 * view on it. Each card function puts components on nodes of its card and hands them, by
 * reference, to the controls that drive them. A component therefore has to be added before the
 * control that names it. State flows back either through a live label that asks again each frame
 * or through a field's change callback.
 */
#include "devtools/SmallTools.h"
#include "devtools/beta/PNL_Report.h"
#include "devtools/older/LobbyScreenView.h"
#include "scenes/developer/DeveloperScenes.h"
#include "scenes/developer/ToolPieces.h"
#include "scenes/screen/TransitionTemplates.h"
#include "ui/effects/ScreenRecorder.h"
#include "views/screen/transitions/AgeTransitionView.h"

namespace tg
{
namespace
{

void Records(Node& p_card)
{
    auto& stats = p_card.Add<TestStats>();
    PlainLabel(p_card, "Hint", theme::Small, "For the signed-in account.");
    ToolButton(p_card, "Save an empty result").OnClick(stats, &TestStats::TestFullData);
    ToolButton(p_card, "Save a sample result").OnClick(stats, &TestStats::TestPartialData);
    p_card.Add<BuildDomainTester>();
    p_card.Add<GoToUrlFromDB>();
    Box(p_card, "LogViewer").Add<DebugLogViewerControllerView>();
}

void Sprites(Node& p_card)
{
    const auto picture = Picture(p_card, "Emblem").Height(380);
    picture->m_mode = Image::Mode::Tiled;
    auto& shader = picture.Add<ShaderTest>();
    SliderBar(p_card, "Repeats", 1, 6).OnChange(shader, [&shader](float p_value) { shader.maValeur = p_value; });
    // The packer is added to the picture while the capture list is evaluated, so it exists before
    // the label does. The slider needs no callback to the label, which reads maValeur afresh each
    // frame.
    LiveLabel(p_card, "Packing", [&shader, &packer = picture.Add<TESTSpritePacker>()] {
        return Format("{0} : {1:F1}\nSprite : {2}\nPacked : {3}\nTexture : {4}", shader.Property, shader.maValeur,
                      packer.spriteName, packer.isPacked, packer.textureName);
    });
    // Into "Assets/Export" of the data folder, slowing the game as far as a steady rate of pictures takes.
    auto& recorder = p_card.Add<ScreenRecorder>();
    ToolButton(p_card, "Record frames").OnClick(recorder, &ScreenRecorder::ToggleRecord);
}

void Inputs(Node& p_card)
{
    const auto line = TextField(p_card, "Line");
    line->OnEndEdit.Add(&line.Add<InputFieldDebugger>(), &InputFieldDebugger::PrintEvent);
    const auto strip = Box(p_card, "Strip").Height(56).Clipped();
    auto& fitted = Plate(strip, "Fitted", "Pill").Tint(theme::TealLight).Size(0, 56).Add<MatchSizeWithText>();
    fitted.m_text = PlainLabel(strip, "Echo", theme::Body.OneLine(), "Type above");
    fitted.m_paddingRelativeReferenceX = strip;
    fitted.m_relativePaddingX = 0.12f;
    // The callback goes through m_text, so that has to be assigned before the field can report a
    // change.
    line.OnChange(fitted, [&fitted](const std::string& p_text) { fitted.m_text->SetLiteral(p_text); });

    const auto notes = TextField(p_card, "Notes").Height(240);
    notes->m_multiline = true;
    // The label's parent is the viewport that TextField insets by 22 and 10. Here it gets the full
    // width instead, with 6 above and below.
    notes->m_label->node().Parent()->Inset(0, 6, 0, 6);
    Widget(*notes->m_label).FitHeight().Add<ReportInputBehavior>();
    PlainLabel(p_card, "Hint", theme::Small, "This field grows upwards once it is full.");
}

} // namespace

void SmallToolsScene(Node& p_root)
{
    const auto cards = Row(ToolPage(p_root, "Small tools"), "Cards").Flex();
    Records(ToolCard(cards, "Statistics"));
    Sprites(ToolCard(cards, "Sprites"));
    Inputs(ToolCard(cards, "Inputs"));
}

void AgePopUpScene(Node& p_root)
{
    Backdrop(p_root);
    // The right side of an assignment is evaluated first, so the view is built before PopUpAgeTest
    // is added to the root.
    p_root.Add<PopUpAgeTest>().m_popUp = Widget(MakeAgeTransitionView(p_root));
}

} // namespace tg
