#include <CLI/CLI.hpp>
#include <iostream>

#include "tools/bake/Bake.h"

/// The font and SVG libraries keep their tables until the process ends; that must not fail a build.
extern "C" [[gnu::visibility("default")]] int __lsan_is_turned_off() {
    return 1;
}

int main(int argc, char** argv) {
    std::string resources;
    std::string package;
    std::string cache;
    CLI::App flags("Turns Tavo's text sources into the package that the game loads.");
    flags.add_option("--resources", resources, "The sources")->required()->check(CLI::ExistingDirectory);
    flags.add_option("--package", package, "The package to make or bring up to date")->required();
    flags.add_option("--cache", cache, "Where finished work is kept for the next bake")->required();
    CLI11_PARSE(flags, argc, argv);

    try {
        bake::bakePackage(resources, package, cache);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
