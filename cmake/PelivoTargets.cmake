# Every library takes all sources under its folders, so adding a class needs no CMake edit.
function(pelivo_glob_sources out)
  set(files)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      ${dir}/*.cpp ${dir}/*.h ${dir}/*.qrc)
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

function(pelivo_add_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  pelivo_glob_sources(sources ${ARG_DIRS})
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# Qt and standard headers that most sources include, precompiled once per group of targets
# that share their flags.
set(PELIVO_SRC_PCH <QObject> <QString> <QStringList> <QVariantMap> <QPointer> <QTimer> <QUrl>
  <QImage> <QPainter> <QWidget> <QLabel> <QVBoxLayout> <QHBoxLayout>
  <memory> <functional> <optional> <vector> <algorithm> <cmath>)
set(PELIVO_TEST_PCH <gtest/gtest.h> <QTest> <QSignalSpy> <QCoreApplication> <QString>
  <QStringList> <QVariantMap> <QJsonObject> <QJsonArray> <QJsonDocument> <QPointer> <QWidget>
  <QLabel> <memory> <vector> <functional> <optional>)

# Compiles a target's sources a few to a unit: the shared headers are parsed and their
# templates instantiated once per batch instead of once per file. Small batches keep the
# build spread over every core.
function(pelivo_unity_batches target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 4)
endfunction()
