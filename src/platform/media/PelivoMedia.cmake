# The media plane encodes and decodes through FFmpeg's libraries, found with pkg-config.
find_package(PkgConfig REQUIRED)
pkg_check_modules(PELIVO_FFMPEG REQUIRED IMPORTED_TARGET
  libavcodec libavutil libswscale libswresample)
target_link_libraries(pelivo_platform PUBLIC PkgConfig::PELIVO_FFMPEG)
