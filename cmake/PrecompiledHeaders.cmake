# The standard, Qt and GoogleTest headers that most sources include are parsed once for each layer
# and kind of target (below), not once for each source, in a build that compiles file by file
# (-DCMAKE_UNITY_BUILD=OFF, as make test does): a source's compile there is mostly parsing them
# (a test of the journeys took 11.5 s alone and 4.8 s over the precompiled headers, under the
# sanitizers; the whole make test build on two cores 27 minutes before, 9 after). A batched build
# parses them once a batch already, and precompiling them there cost more than it saved (GCC, the
# program on two cores: 3.5 minutes without, 4.1 with, and five times the disk), so it goes
# without.
#
# Over the precompiled headers every source of a target sees them whether it includes them or not,
# so the file-by-file build proves that a source includes what it needs of the project's own
# headers and of every third-party header outside these lists, not of those within: the house
# check scripts/check-precompiled-includes.py names a file that uses a name of these lists that
# none of its includes brings (a new header in a list needs its names in the script's table).
# -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON turns them off for a build of one's own.
set(TARVO_PCH_CORE
  <algorithm> <array> <cmath> <cstdint> <functional> <limits> <map> <memory> <optional>
  <stdexcept> <string> <utility> <vector>
  <QByteArray> <QDir> <QFile> <QFileInfo> <QLocale> <QObject> <QPointer> <QString> <QStringList>
  <QTimer>)
set(TARVO_PCH_WIDGETS
  <QAction> <QApplication> <QCheckBox> <QColor> <QComboBox> <QDialog> <QEvent> <QGuiApplication>
  <QImage> <QKeyEvent> <QLabel> <QLineEdit> <QMdiArea> <QMdiSubWindow> <QMenu> <QMouseEvent>
  <QPainter> <QPushButton> <QRadioButton> <QTextEdit> <QWidget>)
set(TARVO_PCH_TESTS <gtest/gtest.h> <QCoreApplication> <QTemporaryDir> <QTest>)

# tarvo_precompile(<target> <layer it links> [TESTS]): the lists a target of that layer can see
# (the widget headers from tarvo_widgets up), with GoogleTest's and Qt's test headers for a test.
# The targets of one layer and kind (the layer's library, its benchmarks and tools; or the test
# executables of the layer and their support) are compiled with the same options and the same
# definitions of the headers' own switches (Qt's QT_*_LIB, which its test headers read), so they
# share one precompiled copy, parsed once where each target once parsed its own (17 test
# executables, 17 benchmarks and two tools: 32 copies fewer, about 300 s of the make test build's compile steps).
# The copy belongs to a target of its own that compiles nothing else, made like the first target
# of the kind (its libraries, options and definitions), so that no target waits for another's
# whole build to start its compiles. A later target may add definitions of its own (the compiler
# takes a definition the copy lacks, and none of these headers reads ours); one the first had and
# a later one lacks, or other options, stop its compile with an invalid precompiled header.
function(tarvo_precompile target layer)
  if(CMAKE_UNITY_BUILD)
    return()
  endif()
  set(holder tarvo_precompiled_${layer})
  if(ARGN STREQUAL "TESTS")
    string(APPEND holder "_tests")
  endif()
  if(NOT TARGET ${holder})
    set(headers ${TARVO_PCH_CORE})
    if(NOT layer MATCHES "^tarvo_(base|engine|files)$")
      list(APPEND headers ${TARVO_PCH_WIDGETS})
    endif()
    if(ARGN STREQUAL "TESTS")
      list(APPEND headers ${TARVO_PCH_TESTS})
    endif()
    set(nothing ${CMAKE_BINARY_DIR}/precompiled/${holder}.cpp)
    file(WRITE ${nothing} "// Compiles nothing: its target only holds the precompiled headers.\n")
    add_library(${holder} OBJECT EXCLUDE_FROM_ALL ${nothing})
    set_target_properties(${holder} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    foreach(property LINK_LIBRARIES COMPILE_OPTIONS COMPILE_DEFINITIONS)
      get_target_property(values ${target} ${property})
      if(values)
        set_property(TARGET ${holder} PROPERTY ${property} ${values})
      endif()
    endforeach()
    target_precompile_headers(${holder} PRIVATE ${headers})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${holder})
endfunction()
