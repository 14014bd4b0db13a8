// A picture's size read from its root element agrees with what the rasteriser measures.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "engine/pictures.h"
#include "engine/svg_size.h"

using namespace eng;

// Loads each SVG below the picture root twice, once through SDL_image and once through the
// attribute reader, and wants the same pixel size from both.
TEST(SvgSize, EveryPictureOfTheGameMeasuresAsTheRasteriserDoes) {
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Pictures::DefaultRoot())) {
        if (entry.path().extension() != ".svg") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Reads straight from the string's memory without copying, so svg must stay alive and
        // unchanged until the stream is closed.
        SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
        SDL_Surface* raster = IMG_LoadSVG_RW(rw);
        // The loader leaves the stream open, so it is closed here; the surface holds its own
        // pixels and outlives it.
        SDL_RWclose(rw);
        ASSERT_NE(raster, nullptr) << entry.path();
        auto size = SvgSizeFromAttributes(svg);
        ASSERT_TRUE(size.has_value()) << entry.path() << ": our pictures state their size plainly";
        EXPECT_EQ(*size, Vec2(static_cast<float>(raster->w), static_cast<float>(raster->h))) << entry.path();
        SDL_FreeSurface(raster);
        ++checked;
    }
    // Without this a missing or empty folder would pass, since the loop would compare nothing.
    EXPECT_GT(checked, 50);
}

TEST(SvgSize, PlainSizesAreReadAndAnythingElseIsLeftToTheRasteriser) {
    struct Case {
        const char* svg;
        std::optional<Vec2> size;
    };
    // The accepted rows show that a tag inside a comment is skipped, that attribute order and
    // quote style do not matter, that a viewBox gives its third and fourth numbers, and that
    // stroke-width is not taken for width. The rest give no size: other units, fractions, a
    // missing or zero side, a different element, an unclosed tag.
    const Case cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="104" viewBox="0 0 120 104">)", Vec2{120, 104}},
        {R"(<?xml version="1.0"?><!-- <svg width="1" height="1"> --><svg height='30px' width = '40'><g/></svg>)", Vec2{40, 30}},
        {R"(<svg viewBox="0,0,64,36"/>)", Vec2{64, 36}},
        {R"(<svg viewBox="-10 -10 50 20"><rect/></svg>)", Vec2{50, 20}},
        {R"(<svg stroke-width="3" width="10" height="20">)", Vec2{10, 20}},
        {R"(<svg width="10mm" height="20mm">)", std::nullopt},
        {R"(<svg width="100%" height="100%" viewBox="0 0 10 10">)", std::nullopt},
        {R"(<svg width="10.5" height="20">)", std::nullopt},
        {R"(<svg width="10">)", std::nullopt},
        {R"(<svg width="0" height="20">)", std::nullopt},
        {R"(<svg>)", std::nullopt},
        {R"(<svgx width="10" height="10">)", std::nullopt},
        {R"(<svg width="10" height="10")", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(SvgSizeFromAttributes(c.svg), c.size) << c.svg;
}
