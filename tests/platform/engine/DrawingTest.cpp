/*
 * Draws small scenes into an offscreen window and judges them by the colour at a few points, by
 * how much of the screen was drawn anew, and by whether a frame was presented. A capture draws the
 * tree as it stands, so colours can be checked without running a frame first. What was drawn is
 * kept between captures, so the long redraw test depends on the order of its steps: each expected
 * share assumes the picture left by the step before. The text tests at the end look at parsed
 * markup, glyph positions and reported errors instead.
 */
#include "platform/engine/draw/AssetBundle.h"
#include "platform/engine/draw/BlurredBackdrop.h"
#include "platform/engine/draw/Image.h"
#include "platform/engine/draw/Mask.h"
#include "platform/engine/draw/RichText.h"
#include "platform/engine/draw/Text.h"
#include "platform/engine/draw/Typesetter.h"
#include "platform/engine/sdl/Window.h"
#include "support/EngineTest.h"

#include <fstream>

namespace tg
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color RED = Color::Rgb(0xff0000);
constexpr Color GREEN = Color::Rgb(0x00ff00);
constexpr Color BLUE = Color::Rgb(0x0000ff);

/// A pixel is two canvas units.
class DrawingTest : public EngineTest
{
protected:
    // With no place given the image fills its parent, so one painted on the root covers the
    // screen. Later siblings lie over earlier ones.
    static Image& Paint(Node& p_parent, Color p_color)
    {
        Image& image = p_parent.AddChild("Paint").Add<Image>();
        image.m_solid = true;
        image.m_color = p_color;
        return image;
    }

    /// The channels at a world point, as 0xRRGGBB rounded to none (00), half (88) or full (ff).
    static int ColorAt(Vec2 p_point)
    {
        // Canvas y runs upwards and pixel rows downwards: {9, 9} lands in column 4, row 535, near
        // the bottom left corner.
        const Color32 pixel = Screen::Capture()->At(int(p_point.x / 2), int((1080 - p_point.y) / 2));
        // The bands are wide so that blending and rounding cannot upset a test: a half blend of
        // 127 or 128 gives 0x88 either way.
        const auto level = [](int p_channel) { return p_channel < 40 ? 0 : p_channel < 215 ? 0x88 : 0xff; };
        return level(pixel.r) << 16 | level(pixel.g) << 8 | level(pixel.b);
    }

    // Half of the 1920 x 1080 canvas each way, hence the divisions by two in ColorAt.
    Window m_window{{.size = Vec2{960, 540}, .offscreen = true}};
    Node& m_root = Scenes().ActiveRoot();
};

TEST_F(DrawingTest, LayerThenOrderThenTreeDecideButNothingSinksBeneathItsParent)
{
    Image& first = Paint(m_root, RED);
    Image& second = Paint(m_root, GREEN);
    EXPECT_EQ(ColorAt({9, 9}), 0x00ff00);
    first.m_sortingOrder = 5;
    EXPECT_EQ(ColorAt({9, 9}), 0xff0000);
    Image& late = Paint(first.node(), BLUE);
    EXPECT_EQ(ColorAt({9, 9}), 0x0000ff);
    auto& canvas = second.node().Add<Canvas>(SortingLayer::Inherit, 6);
    EXPECT_EQ(ColorAt({9, 9}), 0x00ff00);
    // Layer comes before order: even 1000 loses to a node in DragDrop, and the child goes up with
    // its parent.
    canvas.m_sorting.order = 1000;
    first.m_sortingLayerID = SortingLayer::NameToID("DragDrop");
    EXPECT_EQ(ColorAt({9, 9}), 0x0000ff);
    // A destroyed node stops showing at once, without waiting for the end of the frame.
    late.node().Destroy();
    EXPECT_EQ(ColorAt({9, 9}), 0xff0000);
}

TEST_F(DrawingTest, GroupsMasksAndRoundCornersShapeWhatShows)
{
    Paint(m_root, BLUE);
    Node& window = m_root.AddChild("Window").Place({}, {200, 200});
    Image& image = Paint(window, RED);
    // Grows the image by 100 on each side, to reach from -100 to 300, so that the mask at 200 has
    // something to cut.
    image.node().Inset(-100);
    Mask& mask = window.Add<Mask>();
    EXPECT_EQ(ColorAt({190, 100}), 0xff0000);
    EXPECT_EQ(ColorAt({210, 100}), 0x0000ff);

    Bitmap topHalf(8, 8);
    // 32 of the 64 pixels are the first four rows, which are the top ones; the rest stay
    // transparent.
    std::fill_n(topHalf.pixels.begin(), 32, Color32{255, 255, 255, 255});
    mask.m_sprite = Sprite::FromBitmap("TopHalf", topHalf);
    EXPECT_EQ(ColorAt({100, 170}), 0xff0000);
    EXPECT_EQ(ColorAt({100, 30}), 0x0000ff);

    mask.SetEnabled(false);
    // A radius of half the image's width of 400 makes a circle about {100, 100}; {280, 280} is
    // some 255 away and falls outside the 200.
    image.m_cornerRadius = 200;
    EXPECT_EQ(ColorAt({280, 280}), 0x0000ff);
    auto& group = window.Add<CanvasGroup>();
    group.m_alpha = 0.5f;
    EXPECT_EQ(ColorAt({100, 100}), 0x880088);
    group.m_alpha = 1;
    group.m_grey = true;
    EXPECT_EQ(ColorAt({100, 100}), 0x888888);
}

TEST_F(DrawingTest, APictureIsReadOnceAndOnlyWhenItShowsAndShrinksWithoutShimmer)
{
    int reads = 0;
    const auto stripes = std::make_shared<Sprite>("Stripes", Vec2{1, 1}, Edges{}, [&] {
        ++reads;
        Bitmap bitmap(256, 256, {0, 0, 0, 255});
        // The width is a multiple of four, so the white pixels line up as columns. 16 columns of
        // the picture shrink into one pixel, four of them white: their average is near 64, which
        // reads as half, while picking single pixels would give black or white.
        for (std::size_t i = 0; i < bitmap.pixels.size(); i += 4)
            bitmap.pixels[i] = {255, 255, 255, 255};
        return bitmap;
    });
    m_root.AddChild("Small").Place({}, {32, 32}).Add<Image>(stripes);
    Node& cover = Paint(m_root, RED).node();
    Frames();
    EXPECT_EQ(ColorAt({16, 16}), 0xff0000);
    EXPECT_EQ(reads, 0);

    cover.SetActive(false);
    EXPECT_EQ(ColorAt({16, 16}), 0x888888);
    EXPECT_EQ(ColorAt({10, 10}), 0x888888);
    EXPECT_EQ(reads, 1);
}

TEST_F(DrawingTest, ABackdropBlursWhatWasBeneathIt)
{
    Paint(m_root, RED);
    Paint(m_root, BLUE).node().Anchors({0, 0}, {1, 0.5f});
    m_root.AddChild("Blur").Add<BlurredBackdrop>();
    // Four units above the edge at 540, so both colours mix here; 900 is too far away for the blue
    // to reach.
    EXPECT_EQ(ColorAt({900, 544}), 0x880088);
    EXPECT_EQ(ColorAt({900, 900}), 0xff0000);
}

TEST_F(DrawingTest, AFrameInWhichNothingChangedIsNotPresentedAndACaptureStillSeesIt)
{
    Image& square = Paint(m_root, RED);
    square.node().Place(Align::BottomLeft, {100, 100}, {100, 100});
    const auto presented = [&] {
        Frames();
        m_window.Draw();
        return m_window.PresentedFrames();
    };
    // The count goes up when a frame is presented. The second call finds nothing changed and
    // leaves it at 1.
    EXPECT_EQ(presented(), 1);
    EXPECT_EQ(presented(), 1);
    EXPECT_EQ(ColorAt({120, 120}), 0xff0000);
    square.m_color = BLUE;
    EXPECT_EQ(presented(), 2);
    EXPECT_EQ(presented(), 2);
    EXPECT_EQ(ColorAt({120, 120}), 0x0000ff);
    square.node().SetAnchoredPosition({300, 100});
    EXPECT_EQ(presented(), 3);
}

TEST_F(DrawingTest, OnlyAmbientMotionMayBeDrawnLessOften)
{
    Paint(m_root, BLUE);
    Image& glint = Paint(m_root, RED);
    glint.m_ambient = true;
    glint.node().Place(Align::BottomLeft, {20, 20}, {100, 100});
    // A small animation, as of a counter: far less of the screen than a glint would ever need.
    Image& counter = Paint(m_root, GREEN);
    counter.node().Place(Align::BottomLeft, {8, 8}, {400, 100});
    const auto onlyAmbient = [&] {
        Frames();
        m_window.Draw();
        return m_window.ChangedOnlyAmbient();
    };
    onlyAmbient();
    EXPECT_TRUE(onlyAmbient());
    for (int step = 1; step <= 3; ++step)
    {
        // Across the loop the alphas are 0.8, 0.1, 0.6, 0.2, 0.4 and 0.3, so each step really
        // changes the glint.
        glint.m_color = RED.WithAlpha(1 - 0.2f * float(step));
        EXPECT_TRUE(onlyAmbient());
        counter.node().SetAnchoredPosition({400 + 4.f * float(step), 100});
        EXPECT_FALSE(onlyAmbient());
        glint.m_color = RED.WithAlpha(0.1f * float(step));
        counter.node().SetAnchoredPosition({500 + 4.f * float(step), 100});
        EXPECT_FALSE(onlyAmbient());
    }
    // Once it is gone, the glint leaves only its own place to draw again.
    glint.m_color = RED.WithAlpha(0);
    EXPECT_TRUE(onlyAmbient());
}

TEST_F(DrawingTest, AFrameDrawsAnewWhatChangedAndEveryChangeShows)
{
    Image& background = Paint(m_root, BLUE);
    Image& square = Paint(m_root, RED);
    square.node().Place(Align::BottomLeft, {100, 100}, {100, 100});
    Image& cover = Paint(m_root, GREEN);
    cover.node().Place(Align::BottomLeft, {100, 100}, {150, 150});
    const auto shows = [&](Vec2 p_point, int p_color) {
        EXPECT_EQ(ColorAt(p_point), p_color) << "at " << p_point.x << "," << p_point.y;
        return m_window.RedrawnShare();
    };

    // The first frame is drawn whole, then only what changes.
    EXPECT_EQ(shows({120, 120}, 0xff0000), 1);
    EXPECT_EQ(shows({180, 180}, 0x00ff00), 0);
    square.m_color = BLUE.WithAlpha(0.5f);
    // The square is 100 x 100 of 1920 x 1080, about 0.5 percent of the canvas; the limit of 0.02
    // leaves room around it.
    const float share = shows({120, 120}, 0x0000ff);
    EXPECT_GT(share, 0);
    EXPECT_LT(share, 0.02f);
    EXPECT_EQ(shows({180, 180}, 0x00ff00), 0);
    square.m_color = RED;
    EXPECT_LT(shows({120, 120}, 0xff0000), 0.02f);

    // Moving leaves what lay beneath; a change of order shows.
    square.node().SetAnchoredPosition({400, 100});
    EXPECT_LT(shows({120, 120}, 0x0000ff), 0.05f);
    EXPECT_EQ(shows({420, 120}, 0xff0000), 0);
    square.node().SetAnchoredPosition({200, 200});
    EXPECT_LT(shows({280, 280}, 0xff0000), 0.05f);
    EXPECT_EQ(shows({220, 220}, 0x00ff00), 0);
    square.m_sortingOrder = 1;
    EXPECT_LT(shows({220, 220}, 0xff0000), 0.05f);
    square.m_sortingOrder = 0;
    EXPECT_LT(shows({220, 220}, 0x00ff00), 0.05f);
    cover.node().SetSiblingIndex(1);
    EXPECT_LT(shows({220, 220}, 0xff0000), 0.05f);

    // So do a new picture, a node that goes out or comes back, a fade, and a clip.
    square.m_sprite = Sprite::FromBitmap("White", Bitmap(4, 4, {255, 255, 255, 255}));
    square.m_color = Color::White();
    EXPECT_LT(shows({280, 280}, 0xffffff), 0.05f);
    square.node().SetActive(false);
    EXPECT_LT(shows({280, 280}, 0x0000ff), 0.05f);
    square.node().SetActive(true);
    EXPECT_LT(shows({280, 280}, 0xffffff), 0.05f);
    square.node().Add<CanvasGroup>().m_alpha = 0.5f;
    EXPECT_LT(shows({280, 280}, 0x8888ff), 0.05f);
    Node& window = m_root.AddChild("Window").Place(Align::BottomLeft, {200, 200}, {600, 100});
    Mask& mask = window.Add<Mask>();
    Paint(window, RED).node().Inset(-100);
    // The part inside the mask is 200 x 200, some 2 percent. The whole image, 400 x 400, would be
    // nearly 8, so the limit also shows that what is cut off is not counted.
    EXPECT_LT(shows({780, 280}, 0xff0000), 0.05f);
    EXPECT_EQ(shows({820, 280}, 0x0000ff), 0);
    // The window's right edge comes in past 720. The image still reaches beyond that point, so the
    // blue there comes from the clip.
    window.Inset(0, 0, 100, 0);
    EXPECT_LT(shows({720, 280}, 0x0000ff), 0.05f);
    EXPECT_EQ(shows({680, 280}, 0xff0000), 0);

    // A mask of a shape gathers its pieces, which are drawn whole.
    Bitmap topHalf(8, 8);
    std::fill_n(topHalf.pixels.begin(), 32, Color32{255, 255, 255, 255});
    mask.m_sprite = Sprite::FromBitmap("TopHalf", topHalf);
    EXPECT_EQ(shows({650, 250}, 0xff0000), 1);
    EXPECT_EQ(shows({650, 150}, 0x0000ff), 1);
    mask.m_sprite = nullptr;
    // The frame that drops the shape is still drawn whole; only the one after it is back to
    // nothing.
    EXPECT_EQ(shows({650, 150}, 0xff0000), 1);
    EXPECT_EQ(shows({650, 150}, 0xff0000), 0);

    // What changes most of the screen is drawn whole; while such changes go on, the frame after the last one is too.
    Image& dim = Paint(m_root, Color::Black().WithAlpha(0.5f));
    dim.m_sortingLayerID = SortingLayer::Popup;
    EXPECT_EQ(shows({1000, 1000}, 0x000088), 1);
    EXPECT_EQ(shows({1000, 1000}, 0x000088), 0);
    dim.node().SetActive(false);
    EXPECT_EQ(shows({1000, 1000}, 0x0000ff), 1);
    cover.m_color = RED;
    EXPECT_LT(shows({170, 170}, 0xff0000), 0.05f);
    // Each pass turns the dimming on or off, starting from off, so four frames in a row change the
    // whole screen. A single such change, as above, does not make the next frame whole.
    for (const int color : {0x000088, 0x0000ff, 0x000088, 0x0000ff})
    {
        dim.node().SetActive(!dim.node().IsActiveSelf());
        EXPECT_EQ(shows({1000, 1000}, color), 1);
    }
    cover.m_color = GREEN;
    EXPECT_EQ(shows({170, 170}, 0x00ff00), 1);
    cover.m_color = RED;
    EXPECT_LT(shows({170, 170}, 0xff0000), 0.05f);

    // Neither a capture of some layers nor a backdrop that reads the screen back spoils what is kept.
    ASSERT_TRUE(Screen::Capture(SortingLayer::Default));
    cover.m_color = GREEN;
    EXPECT_LT(shows({170, 170}, 0x00ff00), 0.05f);
    Node& blur = m_root.AddChild("Blur").Place(Align::TopRight, {600, 600});
    blur.Add<BlurredBackdrop>();
    EXPECT_EQ(shows({1500, 700}, 0x0000ff), 1);
    blur.Destroy();
    // Lets the destroyed backdrop really go before the next capture. That one is still drawn
    // whole, and later ones are partial again.
    Frames();
    cover.m_color = RED;
    EXPECT_EQ(shows({170, 170}, 0xff0000), 1);
    EXPECT_EQ(shows({1500, 700}, 0x0000ff), 0);
    cover.m_color = GREEN;
    EXPECT_LT(shows({170, 170}, 0x00ff00), 0.05f);

    // Where nothing covers the screen, what was drawn before is wiped.
    background.node().SetActive(false);
    EXPECT_EQ(shows({1000, 1000}, 0x000000), 1);
    // Its old place has no background any more and must turn black, not keep the green.
    cover.node().SetAnchoredPosition({400, 400});
    EXPECT_LT(shows({170, 170}, 0x000000), 0.05f);
    EXPECT_EQ(shows({470, 470}, 0x00ff00), 0);
}

TEST_F(DrawingTest, AnyTextDrawsAtAnyScale)
{
    using namespace std::string_literals;
    Text& label = m_root.AddChild("Label")
                      .Place(Align::Center, {300, 80})
                      .Add<Text>("", TextStyle{.minSize = 10, .ellipsis = true, .outline = 0.1f});
    // Markup with absurd or unfinished values, malformed UTF-8, control characters, and a word too
    // long for the box. The s suffix matters for the third: without it the text would end at the
    // leading zero and be empty.
    for (const std::string& text :
         {"<size=1e30><size=nan>W</b></size></size></size><color=#12"s, "\xff\xc0\x80\xed\xa0\x80 \xf0\x9f\x8f\xb0"s,
          "\0\n\n\r\t"s, std::string(3000, 'm')})
    {
        label.SetText(text);
        for (const float scale : {1.f, 0.f, -40.f})
        {
            label.node().SetScale(scale);
            EXPECT_TRUE(Screen::Capture());
        }
    }
}

TEST_F(DrawingTest, OnlyWebAddressesReachTheBrowser)
{
    struct Browser : Display
    {
        Vec2 PixelSize() const override { return {}; }
        Bitmap Capture(int) override { return {}; }
        std::string Clipboard() const override { return {}; }
        void SetClipboard(const std::string&) override {}
        // Agrees to everything, so a false below can only come from the check in Screen.
        bool OpenURL(const std::string&) override { return true; }
    } browser;
    Screen::SetDisplay(&browser);
    EXPECT_TRUE(Screen::OpenURL("HTTPS://example.org/a?b=c"));
    for (const char* url : {"file:///etc/passwd", "--help", " http://a", "http://a b", "httpx://a", ""})
        EXPECT_FALSE(Screen::OpenURL(url)) << url;
}

using TextTest = EngineTest;

TEST_F(TextTest, BrokenAndEscapedTagsShowAsWritten)
{
    for (const auto& [markup, shown] :
         std::vector<std::pair<std::string, std::string>>{{"<B>a</b><i>b<br><size=80%>c<color=#ff000080>d", "ab\ncd"},
                                                          {"1 < 2 <b", "1 < 2 <b"},
                                                          {"<color=nope>a<size=-1>", "<color=nope>a<size=-1>"},
                                                          {"</color>a<<b>>", "a<>"}})
    {
        EXPECT_EQ(RichText::Strip(markup), shown);
        // Strip undoes Escape for each markup, even when the text itself holds an lt tag.
        EXPECT_EQ(RichText::Strip(RichText::Escape(markup + "<lt>")), markup + "<lt>");
    }
    // The result has one entry for each of a, b and c. The base size is 40, so size 20 gives a
    // scale of 0.5, and c is back at 1.
    const auto nested = RichText::Parse("<size=20><color=#ff0000><b>a</b></color>b</size>c", 40);
    EXPECT_TRUE(nested[0].bold && nested[0].color == RED);
    EXPECT_TRUE(!nested[1].bold && !nested[1].color && nested[1].scale == 0.5f && nested[2].scale == 1);
}

TEST_F(TextTest, ATextShrinksRatherThanSplitAWordThenOverflowsOrIsCut)
{
    const TextBlock shrunk = Typesetter("Steeplejacks", {.size = 60, .minSize = 10}).Set({200, 500});
    EXPECT_LT(shrunk.fontSize, 45);
    EXPECT_EQ(shrunk.glyphs.front().pen.y, shrunk.glyphs.back().pen.y);
    EXPECT_FALSE(shrunk.overflows);

    // A minimum of 50 stops the shrinking before the text fits a box of 200 x 60.
    EXPECT_TRUE(Typesetter("The Thousand Arches", {.size = 60, .minSize = 50}).Set({200, 60}).overflows);
    const TextBlock cut = Typesetter("The Thousand Arches", {.size = 60, .ellipsis = true}).Set({200, 60});
    EXPECT_EQ(cut.glyphs.back().code, U'…');
    EXPECT_LE(cut.end.x, 200);
}

TEST_F(TextTest, ACharacterWithoutAGlyphIsNamedOnce)
{
    EXPECT_EQ(Typesetter("Żółć, „Straße“ « où » – l’été…", {.size = 40}).Set({2000, 100}).missing, U"");
    // The bold tag is not text, and a character that is missing twice is listed once, in order of
    // appearance.
    EXPECT_EQ(Typesetter("<b>漢</b> a 漢 \uE000", {.size = 40}).Set({2000, 100}).missing, U"漢\uE000");
}

TEST_F(TextTest, AMissingFontOrABadBundleIsReportedAndTheGameGoesOn)
{
    EXPECT_TRUE(Node::Create("Label").Add<Text>("Toll", TextStyle{.font = "Nowhere"}).Block().glyphs.empty());
    std::ofstream(DataFolder() / "corrupt.hd") << "PK\3\4 and no more";
    EXPECT_FALSE(AssetBundle::Open(DataFolder() / "corrupt.hd"));
    EXPECT_FALSE(AssetBundle::Open(DataFolder() / "missing.hd"));
    EXPECT_FALSE(Bitmap::Decode("\x89PNG\r\n"));
    // Four failures but three errors: the bitmap that cannot be decoded is told only by its empty
    // result.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nowhere"), HasSubstr("corrupt.hd"), HasSubstr("missing.hd")));
}

} // namespace

} // namespace tg
