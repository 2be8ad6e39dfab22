# The Japanese face is embedded from Debian's IPA Gothic package at build time rather than
# committed; the app registers it under its own family names. Every screen's text is Japanese,
# so a build without it is refused rather than left to whatever the system has.
set(PELIVO_JP_FONT /usr/share/fonts/opentype/ipafont-gothic/ipag.ttf
    CACHE FILEPATH "The Japanese face embedded into the app")
if(NOT EXISTS ${PELIVO_JP_FONT})
  message(FATAL_ERROR
    "The embedded Japanese face ${PELIVO_JP_FONT} is missing. Install it with "
    "'apt-get install fonts-ipafont-gothic' (scripts/deps.sh does), or point "
    "-DPELIVO_JP_FONT=<file.ttf> at a Japanese TrueType face.")
endif()
set(font_dir ${PROJECT_BINARY_DIR}/generated/fonts)
file(MAKE_DIRECTORY ${font_dir})
configure_file(${PELIVO_JP_FONT} ${font_dir}/jp-gothic.ttf COPYONLY)
# Written only when it changes: a new time stamp at each configure would rebuild the face and
# relink every binary each time a command runs.
file(CONFIGURE OUTPUT ${font_dir}/fonts.qrc
  CONTENT "<RCC><qresource prefix=\"/fonts\"><file>jp-gothic.ttf</file></qresource></RCC>\n")
# rcc writes the face's bytes straight into an object file: as a C++ array (AUTORCC) its
# 6 MB took minutes and gigabytes to compile, and every binary waited for it.
qt_add_big_resources(font_objects ${font_dir}/fonts.qrc)
target_sources(pelivo_core PRIVATE ${font_objects})
