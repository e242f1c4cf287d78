#include "game/FreshGameTest.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "engine/core/Console.h"

using namespace vorla;

FreshGameTest::FreshGameTest(Harness::Settings settings) {
    console::setSink([](console::Level level, std::string_view line) {
        if (level == console::Level::Error) std::cerr << line << '\n';
    });
    m_Folder = testing::TempDir() + "tavo-game-XXXXXX";
    if (!mkdtemp(m_Folder.data())) throw std::runtime_error("no temporary folder");
    settings.saveFolder = m_Folder + "/";
    m_Game.emplace(settings);
}

FreshGameTest::~FreshGameTest() {
    m_Game.reset();
    std::filesystem::remove_all(m_Folder);
}
