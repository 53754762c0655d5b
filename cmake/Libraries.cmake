find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(box2d REQUIRED)

pkg_check_modules(Window REQUIRED IMPORTED_TARGET sdl2 glesv2)
pkg_check_modules(Text REQUIRED IMPORTED_TARGET freetype2 harfbuzz libunibreak libutf8proc)
pkg_check_modules(Sound REQUIRED IMPORTED_TARGET openal sndfile)
pkg_check_modules(Files REQUIRED IMPORTED_TARGET yaml-cpp pugixml libpng)
pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet)

set(ENGINE_LIBRARIES PkgConfig::Window PkgConfig::Text PkgConfig::Sound PkgConfig::Files PkgConfig::Bullet
                     box2d::box2d Threads::Threads)
