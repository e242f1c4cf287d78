/*
 * Launches the game on a temporary save folder and removes both afterwards.
 */
#include "game/FreshGameTest.h"

#include <filesystem>
#include <iostream>

#include "engine/core/Console.h"
#include "support/TempFolder.h"

using namespace vorla;

FreshGameTest::FreshGameTest(Harness::Settings settings) {
    console::setSink([](console::Level level, std::string_view line) {
        if (level == console::Level::Error) std::cerr << line << '\n';
    });
    m_Folder = makeTempFolder("tavo-game");
    settings.saveFolder = m_Folder;
    m_Game.emplace(settings);
}

FreshGameTest::~FreshGameTest() {
    // The game goes first, since it was given the folder to save in.
    m_Game.reset();
    std::filesystem::remove_all(m_Folder);
}
