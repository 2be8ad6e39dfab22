# The Japanese face is embedded from Debian's IPA Gothic package at build time rather than
# committed; the app registers it under its own family names.
set(PELIVO_JP_FONT /usr/share/fonts/opentype/ipafont-gothic/ipag.ttf)
if(EXISTS ${PELIVO_JP_FONT})
  set(font_dir ${PROJECT_BINARY_DIR}/generated/fonts)
  file(MAKE_DIRECTORY ${font_dir})
  configure_file(${PELIVO_JP_FONT} ${font_dir}/jp-gothic.ttf COPYONLY)
  file(WRITE ${font_dir}/fonts.qrc
    "<RCC><qresource prefix=\"/fonts\"><file>jp-gothic.ttf</file></qresource></RCC>\n")
  target_sources(pelivo_core PRIVATE ${font_dir}/fonts.qrc)
  target_compile_definitions(pelivo_core PRIVATE PELIVO_HAS_EMBEDDED_FONT=1)
else()
  message(WARNING "fonts-ipafont-gothic is not installed: Japanese text falls back to system fonts")
endif()
