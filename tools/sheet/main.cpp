#include <iostream>

#include "tools/bake/levels/ContactSheet.h"

// Draws level sources without checking their layouts, so that a rejected level can be looked at too.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: tavo-sheet Resources/levels/chapter??.txt > levels.svg\n";
        return 2;
    }
    try {
        std::vector<bake::LevelDesign> levels;
        for (int index = 1; index < argc; ++index) {
            const auto chapter = bake::parseLevels(bake::readSourceLines(argv[index]));
            levels.insert(levels.end(), chapter.begin(), chapter.end());
        }
        std::cout << bake::contactSheet(levels);
    } catch (const bake::SourceError& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
