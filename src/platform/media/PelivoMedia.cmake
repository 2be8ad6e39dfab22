# The media plane encodes and decodes through FFmpeg's libraries, found with pkg-config.
# libavcodec is compiled against but not linked: AvcodecLibrary loads it at the first codec.
find_package(PkgConfig REQUIRED)
pkg_check_modules(PELIVO_FFMPEG REQUIRED IMPORTED_TARGET libavutil libswscale libswresample)
pkg_check_modules(PELIVO_AVCODEC REQUIRED libavcodec)
target_link_libraries(pelivo_platform PUBLIC PkgConfig::PELIVO_FFMPEG)
target_include_directories(pelivo_platform PUBLIC ${PELIVO_AVCODEC_INCLUDE_DIRS})
