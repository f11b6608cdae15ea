# Every third-party library is named here and linked only into roadvex_engine.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(OpenSSL 3 REQUIRED)
find_package(CURL REQUIRED)
find_package(SDL2 REQUIRED)
find_package(OpenGL REQUIRED COMPONENTS OpenGL EGL)
find_package(Bullet REQUIRED)
pkg_check_modules(ENET REQUIRED IMPORTED_TARGET libenet)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

add_library(roadvex_deps_public INTERFACE)
target_link_libraries(roadvex_deps_public INTERFACE nlohmann_json::nlohmann_json Threads::Threads)

add_library(roadvex_deps_private INTERFACE)
target_link_libraries(roadvex_deps_private INTERFACE
  OpenSSL::SSL OpenSSL::Crypto CURL::libcurl SDL2::SDL2 OpenGL::OpenGL OpenGL::EGL
  ${BULLET_LIBRARIES} PkgConfig::ENET PkgConfig::STB)
target_include_directories(roadvex_deps_private INTERFACE ${BULLET_INCLUDE_DIRS})
