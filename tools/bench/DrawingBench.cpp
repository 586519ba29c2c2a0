#include "platform/engine/Engine.h"
#include "platform/engine/draw/Image.h"
#include "platform/engine/draw/Text.h"
#include "platform/engine/layout/LayoutGroup.h"
#include "platform/engine/sdl/Handles.h"
#include "platform/engine/sdl/Window.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace tg
{
namespace
{

// 200 cells of four sprites each, the first 150 with a label, and plain nodes to make up 2,000.
constexpr int COLUMNS = 20;
constexpr int CELLS = 200;
constexpr int ROWS = CELLS / COLUMNS;
constexpr int SPRITES_PER_CELL = 4;
constexpr int LABELS = 150;
constexpr int NODES = 2000;
constexpr int PICTURES = 16;
constexpr int PICTURE_PIXELS = 64;
constexpr Vec2 WINDOW{1600, 900};

// The figures are those of the software OpenGL driver, which every machine has, unless the caller chose otherwise.
[[maybe_unused]] const bool SOFTWARE_DRIVER = setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0) == 0;

Bitmap Picture(int p_index) { return {PICTURE_PIXELS, PICTURE_PIXELS, {std::uint8_t(p_index * 12), 90, 120, 200}}; }

/// Answers the sprites' rectangles in drawing order.
std::vector<Rect> BuildTable()
{
    std::vector<SpritePtr> pictures;
    pictures.reserve(PICTURES);
    for (int i = 0; i < PICTURES; ++i)
        pictures.push_back(Sprite::FromBitmap("Picture", Picture(i)));

    Node& table = Node::Create("Table");
    auto& grid = table.Add<GridLayoutGroup>();
    grid.SetCellSize({table.Size().x / COLUMNS, table.Size().y / ROWS});
    std::vector<Node*> sprites;
    for (int i = 0; i < CELLS; ++i)
    {
        Node& cell = table.AddChild("Cell");
        for (const Vec2 corner : {Align::TopLeft, Align::TopRight, Align::BottomLeft, Align::BottomRight})
        {
            Node& sprite = cell.AddChild("Sprite").Place(corner, {64, 64});
            sprite.Add<Image>(pictures[sprites.size() % PICTURES]);
            sprites.push_back(&sprite);
        }
        if (i < LABELS)
            cell.AddChild("Label").Add<Text>("Toll Tower " + std::to_string(i), TextStyle{.size = 22});
    }
    for (int i = CELLS * (1 + SPRITES_PER_CELL) + LABELS; i < NODES; ++i)
        table.Child(i % CELLS).AddChild("Holder");

    Layout::Update(table);
    std::vector<Rect> rects;
    std::ranges::transform(sprites, std::back_inserter(rects), &Node::WorldRect);
    return rects;
}

/// The driver draws on other threads; a frame counts only once they are done.
void WaitForPixels() { reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))(); }

void TableDrawnByTheEngine(benchmark::State& p_state)
{
    Engine engine({});
    Window window({.size = WINDOW, .offscreen = true});
    BuildTable();
    window.Draw();
    WaitForPixels();
    for (auto _ : p_state) // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark reads no iteration value
    {
        engine.Frame();
        window.Draw();
        WaitForPixels();
    }
}

/// The yardstick: the same sprites, without labels, tree or engine.
void TableDrawnByBareSdl(benchmark::State& p_state)
{
    const Engine engine({});
    std::vector<SDL_FRect> places;
    const float scale = WINDOW.y / SceneManager::CANVAS_HEIGHT;
    for (const Rect& rect : BuildTable())
        places.push_back(
            {rect.min.x * scale, WINDOW.y - rect.max.y * scale, rect.Width() * scale, rect.Height() * scale});

    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Init(SDL_INIT_VIDEO);
    {
        const sdl::Handle<SDL_Window, SDL_DestroyWindow> window(
            SDL_CreateWindow("", 0, 0, int(WINDOW.x), int(WINDOW.y), SDL_WINDOW_OPENGL));
        const sdl::Handle<SDL_Renderer, SDL_DestroyRenderer> renderer(
            SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED));
        SDL_Texture* textures[PICTURES];
        for (int i = 0; i < PICTURES; ++i)
        {
            textures[i] = SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                            PICTURE_PIXELS, PICTURE_PIXELS);
            SDL_UpdateTexture(textures[i], nullptr, Picture(i).pixels.data(), PICTURE_PIXELS * sizeof(Color32));
            SDL_SetTextureBlendMode(textures[i], SDL_BLENDMODE_BLEND);
        }
        const auto draw = [&] {
            SDL_RenderClear(renderer.get());
            for (std::size_t i = 0; i < places.size(); ++i)
                SDL_RenderCopyF(renderer.get(), textures[i % PICTURES], nullptr, &places[i]);
            SDL_RenderPresent(renderer.get());
            WaitForPixels();
        };
        draw();
        for (auto _ : p_state) // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark reads no iteration value
            draw();
    }
    SDL_Quit();
}

/// What a frame costs under the driver, with one node moving.
void TableNotDrawn(benchmark::State& p_state)
{
    Engine engine({});
    BuildTable();
    Node& moving = *Scenes().ActiveRoot().Find("Sprite");
    for (auto _ : p_state) // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark reads no iteration value
    {
        moving.SetRotation(moving.Rotation() + 1);
        engine.Frame();
    }
}

BENCHMARK(TableDrawnByTheEngine)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(TableDrawnByBareSdl)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(TableNotDrawn)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace tg
