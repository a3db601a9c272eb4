# Everything comes from Debian's packages, listed in scripts/packages.txt.
find_package(PkgConfig REQUIRED)
foreach(package IN ITEMS fmt glm yaml-cpp nlohmann_json CLI11 GTest benchmark)
  find_package(${package} CONFIG REQUIRED)
endforeach()

pkg_check_modules(ode REQUIRED IMPORTED_TARGET ode)
pkg_check_modules(freetype REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image)
pkg_check_modules(gles REQUIRED IMPORTED_TARGET glesv2 egl)
pkg_check_modules(openal REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(imgui REQUIRED IMPORTED_TARGET imgui)
