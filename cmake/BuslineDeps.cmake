# Every outside library the project links, found once here so that each target
# only names the imported targets.
find_package(PkgConfig REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(spdlog REQUIRED)
find_package(CLI11 REQUIRED)
find_package(glm REQUIRED)
find_package(Bullet REQUIRED)   # CMake's own FindBullet module
find_package(SDL2 REQUIRED)
find_package(SDL2_ttf REQUIRED)
find_package(SDL2_mixer REQUIRED)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
find_package(Threads REQUIRED)

if(NOT TARGET busline_bullet)
  add_library(busline_bullet INTERFACE)
  target_include_directories(busline_bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
  target_link_libraries(busline_bullet INTERFACE ${BULLET_LIBRARIES})
endif()

# stb is header-only on Debian; each implementation is compiled in exactly one file.
find_path(STB_INCLUDE_DIR stb_image_write.h PATH_SUFFIXES stb REQUIRED)
add_library(busline_stb INTERFACE)
target_include_directories(busline_stb SYSTEM INTERFACE ${STB_INCLUDE_DIR})

set(BUSLINE_FONT_PATH "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf" CACHE FILEPATH "UI font")
