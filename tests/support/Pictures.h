#pragma once
// The picture tests' checks: what a person looks for in a picture of the game, asked of the frame
// the engine shows now. The window the picture names is the one in front, every text on screen
// fits its box, no picture is drawn as a placeholder, and nothing of the window lies outside its
// frame. The frame is drawn every time; it is written only when VORLINS_SHOTS_DIR names a folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "engine/engine.h"

namespace test {

// The folder the pictures go to; empty when VORLINS_SHOTS_DIR is not set.
std::filesystem::path ShotsDir();

// A press at the centre of the object at `path` lands on it, on something of its own, or on
// nothing that takes presses: no other window stands in front of it there. A window as large as
// the screen may let it through to the world behind (the map screen over the map).
::testing::AssertionResult InFront(eng::Engine& engine, const std::string& path);
// Every text drawn on the interface fits its box (see TextFits).
::testing::AssertionResult TextsFit(eng::Engine& engine);
// No picture drawn in the interface or the world is a placeholder for a missing file.
::testing::AssertionResult NoPlaceholders(eng::Engine& engine);
// Everything drawn under the object at `path` lies on screen and at least touches that object's
// own rectangle (a button may sit on its window's edge); a backdrop larger than the screen is
// whole, and what a mask clips is left to the mask. `moving`, when given, names a part of it
// that is sliding onto the screen now and is not judged.
::testing::AssertionResult WithinFrame(eng::Engine& engine, const std::string& path, const std::string& moving = "");

// The window a picture shows in front, and a part of it caught while it slides in, if any.
struct Front {
    Front(const char* p) : path(p) {}
    Front(std::string p, std::string m = "") : path(std::move(p)), moving(std::move(m)) {}
    std::string path, moving;
};

// Draws the frame, checks it with all four checks above, and writes it to ShotsDir()/file when
// that is set.
void CheckPicture(eng::Engine& engine, const Front& front, const std::filesystem::path& file);

// Plays a runner script (a path under the tests folder) on the engine line by line, as the scripted
// runner would, with its tree files written into `trees`. Each `shot NAME` is checked with
// `fronts` at NAME as the window in front and written as `folder/NAME`; a shot the table does not
// name fails.
void PlayPictureScript(eng::Engine& engine, const std::string& script, const std::filesystem::path& trees,
                       const std::filesystem::path& folder, const std::map<std::string, Front>& fronts);

}  // namespace test
