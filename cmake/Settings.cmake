# What a build may choose. The values reach the code through the generated BuildSettings.h.

set(TAVO_DB_PASSWORD "Lantern7Moss" CACHE STRING "Password of the level and save databases: 12 letters and digits")
set(TAVO_REPORT_KEY "TavoHallReport16" CACHE STRING "AES key of the game hall's event reports: 16 letters and digits")
# Both default to https, so that what travels to and from them cannot be changed on the way.
set(TAVO_UPDATE_SERVER "https://updates.tavo.invalid" CACHE STRING "Address of the data update server")
set(TAVO_SHARE_SITE "https://share.tavo.invalid" CACHE STRING "Address of the site that serves shared content")
set(TAVO_UICONFIG_OUTPUT "${PROJECT_SOURCE_DIR}/Resources/data/uiconfig" CACHE FILEPATH
    "The file that the layout editor writes")
option(TAVO_LAYOUT_EDITOR "Show the layout editor over every screen" OFF)

option(TAVO_TESTS "Build the tests and benchmarks" OFF)
option(TAVO_WERROR "Treat compiler warnings as errors" OFF)
option(TAVO_FUZZ "Build the fuzz targets; needs clang, and instruments every library" OFF)

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in ${PROJECT_BINARY_DIR}/generated/BuildSettings.h @ONLY)
