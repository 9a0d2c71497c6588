# The standard, Qt and GoogleTest headers that most sources include are parsed once for each
# target, not once for each source, in a build that compiles file by file (-DCMAKE_UNITY_BUILD=OFF,
# as make test does): a source's compile there is mostly parsing them (a test of the journeys took
# 11.5 s alone and 4.8 s over the precompiled headers, under the sanitizers; the whole make test
# build on two cores 27 minutes before, 9 after). A batched build parses them once a batch already,
# and precompiling them there cost more than it saved (GCC, the program on two cores: 3.5 minutes
# without, 4.1 with, and five times the disk), so it goes without.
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
function(tarvo_precompile target layer)
  if(CMAKE_UNITY_BUILD)
    return()
  endif()
  set(headers ${TARVO_PCH_CORE})
  if(NOT layer MATCHES "^tarvo_(base|engine|files)$")
    list(APPEND headers ${TARVO_PCH_WIDGETS})
  endif()
  if(ARGN STREQUAL "TESTS")
    list(APPEND headers ${TARVO_PCH_TESTS})
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
