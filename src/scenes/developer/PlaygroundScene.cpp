/*
 * Builds a page for trying out input, panels and sound by hand. Two tiles show dragging and touch
 * gestures, and a row of round buttons opens stacked panels, changes the music and reloads the
 * scene. Each helper adds its own widgets and handlers and shares little beyond the button row and
 * the root node.
 */
#include "scenes/developer/DeveloperScenes.h"
#include "scenes/kit/Kit.h"
#include "scenes/services/SceneSound.h"
#include "ui/input/DragItem.h"
#include "ui/input/Tactile.h"

namespace tg
{
namespace
{

Widget<Image> Tile(Node& p_parent, const std::string& p_name, const std::string& p_caption)
{
    const auto tile = Panel(p_parent, p_name);
    PlainLabel(tile, "Caption", theme::Body, p_caption).Dock(Align::Bottom, 80);
    return tile;
}

void Dragging(Node& p_row)
{
    const auto hand = Tile(p_row, "Hand", "Drag the card");
    auto& zone = Tile(p_row, "Zone", "Drop it here").Add<DragAndDropZone>();
    // The zone completes the drop itself by handing the item its own address. The listener is
    // registered under the zone as well.
    zone.OnDragDrop.Add(&zone, [&zone](DragItem& p_item) { p_item.DropOnZone(&zone); });
    Picture(hand, "card/illustration", "106").Named("Card").Size(160, 248).Rounded(12).Blocking().Add<DragItem>();
}

void Gesturing(Node& p_row)
{
    const auto pad = Tile(p_row, "Pad", "Hold or swipe");
    const auto report = PlainLabel(pad, "Gesture", theme::Heading, "Nothing yet");
    // The label is the listener's owner and is captured by value, since the local handle ends with
    // this function.
    Tactile::Instance()->AddLongPressListener(pad, {&*report, [report] { report->SetText("Long press"); }});
    Tactile::Instance()->AddSwipeListener(pad, {&*report, [report](const GestureRecognizer& p_swipe) {
                                                    report->SetText(
                                                        Format("Swipe {0}", Tactile::GetGestureDirection(p_swipe)));
                                                }});
}

// The three panels are children of the root, not of the page, and lie on the Popup layer, while
// the root is set to Default.
void Panels(Node& p_root, Node& p_buttons)
{
    auto& manager = p_root.Add<ScreenManager>();
    std::vector<Ref<Animator>> panels;
    for (const char* name : {"First", "Second", "Third"})
    {
        const auto panel = Box(p_root, name).Layer(SortingLayer::Popup);
        // A press on the dimmer closes whichever panel is current, not necessarily the one this
        // dimmer belongs to.
        BlurredDimmer(panel).OnClick(manager, &ScreenManager::CloseCurrent);
        PlainLabel(panel, "Title", theme::Title, name);
        panels.emplace_back(FadePanel(panel));
    }
    // One click requests three panels in three ways: normally, after a close, and at once. This
    // shows how the manager deals with requests that overlap. The vector is copied into the
    // handler because the local one is gone by then.
    RoundButton(p_buttons, "Cards").Named("OpenThree").OnClick(manager, [&manager, panels] {
        manager.OpenPanel(panels[0]);
        manager.OpenPanelAfterClose(panels[1]);
        manager.OpenPanelImmediate(panels[2]);
    });
}

void Sound(Node& p_root, Node& p_buttons)
{
    SceneAudio& music = SceneSound::ForMatch(p_root);
    RoundButton(p_buttons, "Music").Named("NextMusic").OnClick(music, [&music] {
        music.SetMusicBank(SceneAudio::MusicBank::HighIntensity, 1, AudioController::TransitionType::Normal);
    });
    AudioController* audio = AudioController::Instance();
    // The switch starts from the controller's present setting, so it agrees with the sound before
    // the first press.
    Switch(p_buttons, "Music", audio->MusicEnabled())->OnStateChange.Add(audio, &AudioController::SetMusicEnabled);
}

} // namespace

void PlaygroundScene(Node& p_root)
{
    Backdrop(Widget(p_root).Layer(SortingLayer::Default));
    const auto page = Column(p_root, "Page").Padding(120, 200);
    const auto tiles = Row(page, "Tiles");
    Dragging(tiles.Flex());
    Gesturing(tiles);

    const auto buttons = Row(page, "Buttons");
    Panels(p_root, buttons);
    Sound(p_root, buttons);
    RoundButton(buttons, "Refresh").Named("Reload").OnClick(p_root, [] { Scenes().LoadAsync("Playground"); });
}

} // namespace tg
