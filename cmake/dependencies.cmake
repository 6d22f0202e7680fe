find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET sdl2 SDL2_image glesv2 egl bullet freetype2 openal yaml-0.1 sqlite3)
find_library(RECAST Recast REQUIRED)
find_library(DETOUR Detour REQUIRED)
find_library(DETOUR_CROWD DetourCrowd REQUIRED)

# Only the engine sees these headers.
add_library(third_party INTERFACE)
target_link_libraries(third_party INTERFACE PkgConfig::PLATFORM ${RECAST} ${DETOUR} ${DETOUR_CROWD})
