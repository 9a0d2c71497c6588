#!/usr/bin/env bash
# The checks of the house rules (scripts/window-includes.sh --check, check-format.sh,
# check-words.sh, check-widest-texts.sh, check-unity-names.py, check-bode-members.py,
# check-include-pairs.py, check-number-boxes.py, check-undo-snapshot.sh,
# check-precompiled-includes.py, check-focus-moves.sh) on small made-up
# repositories: each lets a tidy one through and fails on every planted offender, naming it. Words
# and numbers the check bans are split in two here ('spe''c'),
# so that this file passes it. Each run plants its repositories in a fresh temporary folder of its
# own, so that runs at the same time never meet.
# Usage: HouseRuleChecksTest.sh <source-root>
set -euo pipefail

source_root=$1
scripts=$source_root/scripts
work=$(mktemp -d "${TMPDIR:-/tmp}/tarvo-house-rules.XXXXXX")
trap 'rm -rf "$work"' EXIT

# The tidy repository every case starts from: two window folders included one way, through an
# interface header the other way, and sources laid out as .clang-format says.
base=(
    src/shell/StartupCollaborators.h '#pragma once\nclass Host;\n'
    src/shell/mdiMainForm.cpp '#include "results/frmGrafici.h"\n'
    src/results/frmGrafici.h '#pragma once\n#include "shell/StartupCollaborators.h"\n'
    src/results/frmGrafici.cpp '#include "results/frmGrafici.h"\n\nint Rows() { return 2; }\n'
    src/base/Notes.h '// Words that hold a banned one are fine: specified, inspection, Partial 1.5, tarvo-XXXXXX.\n'
)

# The one undo helper, as the undo cases plant it.
undo_helper='src/engine/ProjectOperations.cpp|void TakeUndoSnapshot(AcousticEngine\& engine)\n{\n    engine.State.CopiaProgetto.m_project = engine.State.ProgettoCorrente;\n    engine.Undo().DisabilitaUndo();\n}\n'

# A case: the check | what it shows | what its report must name ("" when the tree passes; several
# offenders of one planted tree separated by ";;") | files
# planted on the tidy repository, as path and text pairs (a text "-" deletes a tracked file). A path
# that begins with "+" is planted after the others are added, so git sees it as untracked (a new
# file not yet added), and is ignored when the planted .gitignore says so.
cases=(
    "includes|a tidy tree passes|"
    "includes|a two-way include|results/frmGrafici.cpp includes shell/mdiMainForm.h|src/results/frmGrafici.cpp|#include \"shell/mdiMainForm.h\"\n"
    "includes|a loop through three folders|platform/Screen.cpp includes shell/Menu.h|src/results/Plot.cpp|#include \"platform/Screen.h\"\n|src/platform/Screen.cpp|#include \"shell/Menu.h\"\n"
    "includes|the generic widgets reach the engine|widgets/Box.cpp includes engine/Limits.h|src/widgets/Box.cpp|#include \"engine/Limits.h\"\n"
    "includes|the open flow reaches the results window|files/ui/Open.cpp includes results/frmGrafici.h|src/files/ui/Open.cpp|#include \"results/frmGrafici.h\"\n"
    "includes|the open flow reaches an editor|files/ui/Open.cpp includes editors/crossover/Pictures.h|src/files/ui/Open.cpp|#include \"editors/crossover/Pictures.h\"\n"
    "format|a tidy tree passes|"
    "format|a badly laid out line|src/results/frmGrafici.cpp, line 3|src/results/frmGrafici.cpp|#include \"results/frmGrafici.h\"\n\nint Rows() {return  2;}\n"
    "format|a tracked file deleted and not yet committed||src/base/Notes.h|-"
    "words|a tidy tree passes|"
    "words|the document's name in a comment|src/results/frmGrafici.cpp:1:// as the spe""c says|src/results/frmGrafici.cpp|// as the spe""c says\n"
    "words|a numbered section|src/base/Notes.h:2:// see Par""t 8.1""07|src/base/Notes.h|// see\n// see Par""t 8.1""07\n"
    "words|a note left for later|src/base/Later.h:1:// TO""DO: tidy|src/base/Later.h|// TO""DO: tidy\n"
    "words|a note left for later in lower case|src/base/Later.h:1:// to""do: tidy|src/base/Later.h|// to""do: tidy\n"
    "words|a note marked with three crosses|src/base/Later.h:2:// X""XX wrong for one way|src/base/Later.h|// see\n// X""XX wrong for one way\n"
    "words|a note marking a makeshift|src/base/Later.h:1:int Ways() { return 2; } // HA""CK|src/base/Later.h|int Ways() { return 2; } // HA""CK\n"
    "words|a section's number alone in a comment|src/base/Notes.h:2:// as 2.1""07 says|src/base/Notes.h|// see\n// as 2.1""07 says\n"
    "words|a section's number alone in a string|src/base/Why.h:1:const char* kWhy = \"see 4.1""01\";|src/base/Why.h|const char* kWhy = \"see 4.1""01\";\n"
    "words|a section's number alone in prose|docs/notes.md:1:see 3.1""02 for the grid|docs/notes.md|see 3.1""02 for the grid\n"
    "words|a number in code is no section's number||src/engine/Values.cpp|double Shown() { return Show(\"mH\", 7.4""67); }\n// 0.134 mH, 1.5 dB, 1000.01 ohm\n"
    "words|a using-directive at file scope|src/results/Use.cpp:2:using namespace std;|src/results/Use.cpp|#include <string>\nusing namespace std;\n"
    "words|a using-directive inside a function||src/results/Use.cpp|int Rows()\n{\n    using namespace std;\n    return 2;\n}\n"
    "words|the document's name in a file name|docs/spe""c-notes.md|docs/spe""c-notes.md|notes\n"
    "words|a file name beyond ASCII|src/base/caf??.h|src/base/caf\xc3\xa9.h|\n"
    "format|a badly laid out file not yet added|src/results/Fresh.cpp, line 1|+src/results/Fresh.cpp|int Fresh() {return  1;}\n"
    "words|a note left for later in a file not yet added|src/base/Fresh.h:1:// TO""DO: tidy|+src/base/Fresh.h|// TO""DO: tidy\n"
    "words|an ignored file is not the repository's||.gitignore|/scratch/\n|+scratch/spe""c-notes.md|// TO""DO: tidy\n"
    "widest|a tidy tree passes|"
    "widest|a widest text from its range||src/results/Box.cpp|void Build(QLineEdit& box)\n{\n    SetWidestText(box, FormatDecimals(kRange.highest, 1));\n}\n"
    "widest|a literal widest text|src/results/Box.cpp:3: SetWidestText(box, QStringLiteral(\"99.9\"))|src/results/Box.cpp|void Build(QLineEdit& box)\n{\n    SetWidestText(box, QStringLiteral(\"99.9\"));\n}\n"
    "widest|a literal on the next line|src/results/Box.cpp:2: SetWidestText(*boxes.at(Index(2)), \"-90.00\")|src/results/Box.cpp|void Build()\n{ SetWidestText(*boxes.at(Index(2)),\n                  \"-90.00\"); }\n"
    "names|a tidy tree passes|"
    "names|a constant of an unnamed namespace in two sources of a folder|the file-local name kRows is declared in src/results/Plot.cpp:2 and in src/results/Tabs.cpp:3|src/results/Plot.cpp|namespace {\nconstexpr int kRows = 2;\n} // namespace\n|src/results/Tabs.cpp|namespace {\n// rows\nconst int kRows{3};\n} // namespace\n"
    "names|a static function in two sources of a folder, other parameters|the file-local name Rows is declared in src/results/Plot.cpp:1 and in src/results/Tabs.cpp:1|src/results/Plot.cpp|static int Rows() { return 2; }\n|src/results/Tabs.cpp|static int Rows(int n)\n{\n    return n;\n}\n"
    "names|a type of an unnamed namespace in two sources of a folder|the file-local name Place is declared|src/results/Plot.cpp|namespace {\nstruct Place\n{\n    int x;\n};\n} // namespace\n|src/results/Tabs.cpp|namespace {\nusing Place = int;\n} // namespace\n"
    "names|a file-local constant that a namespace pulled in elsewhere declares too|kHeight of namespace Limits (src/engine/Limits.h:2), which src/shell/Preferences.cpp:3 pulls in, is also file-local in src/shell/Splash.cpp:2|src/engine/Limits.h|namespace Limits {\ninline constexpr int kHeight = 2;\n} // namespace Limits\n|src/shell/Splash.cpp|namespace {\nconstexpr int kHeight = 480;\n} // namespace\n|src/shell/Preferences.cpp|int Rows()\n{\n    using namespace Limits;\n    return kHeight;\n}\n"
    "names|an enumerator of an unnamed enumeration that a namespace pulled in elsewhere declares too|kDistance of namespace Limits (src/engine/Limits.h:3), which src/results/Fields.cpp:3 pulls in, is also file-local in src/results/Titles.cpp:4|src/engine/Limits.h|namespace Limits {\nenum class Unit { Cm };\ninline constexpr double kDistance = 25;\n} // namespace Limits\n|src/results/Titles.cpp|namespace {\nenum : int {\n    kAngle = 155,\n    kDistance = 257,\n};\n} // namespace\n|src/results/Fields.cpp|double Least()\n{\n    using namespace Limits;\n    return kDistance;\n}\n"
    "names|the same file-local name in two folders||src/shell/Splash.cpp|namespace {\nconstexpr int kHeight = 480;\n} // namespace\n|src/results/Plot.cpp|namespace {\nconstexpr int kHeight = 2;\n} // namespace\n"
    "names|names in functions, classes, named namespaces, comments and strings||src/results/Plot.cpp|namespace Plot {\nconstexpr int kRows = 2;\n}\nstruct Box\n{\n    int kRows = 1;\n};\nint Rows()\n{\n    const int kRows = 3; // namespace { constexpr int kRows }\n    return kRows;\n}\n|src/results/Tabs.cpp|namespace {\nconst char* kText = \"{ constexpr int kRows = 1; }\";\n} // namespace\nint Rows()\n{\n    const int kRows = 3;\n    return kRows;\n}\n"
    "names|a using-directive whose namespace declares no file-local name of the folder||src/engine/Limits.h|namespace Limits {\ninline constexpr int kHeight = 2;\n} // namespace Limits\n|src/shell/Splash.cpp|namespace {\nconstexpr int kSplashHeight = 480;\n} // namespace\n|src/shell/Preferences.cpp|int Rows()\n{\n    using namespace Limits;\n    return kHeight;\n}\n"
    "pairs|a tidy tree passes|"
    "pairs|one source includes another's header, not back||src/widgets/NumberBox.cpp|#include \"widgets/NumberBox.h\"\n#include \"widgets/Colours.h\"\n|src/widgets/Colours.cpp|#include \"widgets/Colours.h\"\n"
    "pairs|two sources that include each other's headers|src/widgets/Colours.cpp:2 includes widgets/NumberBox.h and src/widgets/NumberBox.cpp:2 includes widgets/Colours.h|src/widgets/NumberBox.cpp|#include \"widgets/NumberBox.h\"\n#include \"widgets/Colours.h\"\n|src/widgets/Colours.cpp|#include \"widgets/Colours.h\"\n#include \"widgets/NumberBox.h\"\n"
    "pairs|a header included back by a header alone||src/widgets/NumberBox.cpp|#include \"widgets/Colours.h\"\n|src/widgets/Colours.h|#include \"widgets/NumberBox.h\"\n|src/widgets/NumberBox.h|#pragma once\n"
    "numbers|a tidy tree passes|"
    "numbers|a line edit read as a number|src/graphs/Prefs.cpp:3: width is a plain line edit read as a number|src/graphs/Prefs.cpp|int Width(const QLineEdit& width)\n{\n    return RoundEven(LeadingNumber(width.text()));\n}\n"
    "numbers|a member line edit converted by Qt|src/results/Box.cpp:1: txtWidth is a plain line edit read as a number|src/results/Box.h|struct Box\n{\n    QLineEdit* txtWidth = nullptr;\n};\n|src/results/Box.cpp|int Box::Width() const { return txtWidth->text().toInt(); }\n"
    "numbers|a number box read through its check, a line edit read as text||src/graphs/Prefs.cpp|int Width(const NumberBox& width, const QLineEdit& caption)\n{\n    Show(caption.text());\n    return RoundEven(width.Number().value_or(1));\n}\n"
    "numbers|a number box read past its check|src/graphs/Prefs.cpp:4: width is a number box read past its check|src/graphs/Prefs.cpp|int Width(const NumberBox& width, const QLineEdit& caption)\n{\n    Show(caption.text());\n    return RoundEven(LeadingNumber(width.text()));\n}\n"
    "numbers|a twin mirrored from a number box's text|src/results/Fields.cpp:3: from is a number box read past its check|src/results/Fields.cpp|void Mirror(const NumberBox* from, NumberBox* twin)\n{\n    Show(twin, WholeNumberText(from->text()).value_or(0));\n}\n"
    "numbers|a derived box a call returns, read from a string taken from its text|src/graphs/Cursor.cpp:4: FrequencyBox is a number box read past its check|src/graphs/Panel.h|#pragma once\nclass PositionBox : public NumberBox\n{\n};\nstruct Panel\n{\n    PositionBox& FrequencyBox();\n};\n|src/graphs/Cursor.cpp|float Typed(Panel* panel)\n{\n    const QString text = panel->FrequencyBox().text();\n    return TextToNumber(text.left(3));\n}\n"
    "numbers|a member number box's shown text taken and converted by Qt|src/results/Box.cpp:1: box is a number box read past its check|src/results/Box.h|struct Box\n{\n    NumberBox* box = nullptr;\n};\n|src/results/Box.cpp|double Box::Width() const { const QString t = box->ShownText(); return t.toDouble(); }\n"
    "numbers|the shown text of the box a call returns, read by a number reader|src/graphs/Slot.cpp:1: SlotBox is a number box read past its check|src/graphs/Slots.h|#pragma once\nclass ValueBox : public NumberBox\n{\n};\nstruct Slots\n{\n    ValueBox* SlotBox(int cells, int position);\n};\n|src/graphs/Slot.cpp|float Value(Slots& w) { return TextToNumber(w.SlotBox(1, 2)->ShownText()); }\n"
    "numbers|a number box cast up to a plain line edit, its text converted by Qt|src/results/Box.cpp:3: a box cast to a plain line edit is read as a number|src/results/Box.cpp|double Width(NumberBox* box)\n{\n    return static_cast<QLineEdit*>(box)->text().toDouble();\n}\n"
    "numbers|the focused box cast to a line edit, its displayed text read by a number reader|src/results/Box.cpp:2: a box cast to a plain line edit is read as a number|src/results/Box.cpp|float Focused()\n{ return TextToNumber(qobject_cast<const QLineEdit*>(QApplication::focusWidget())->displayText()); }\n"
    "numbers|a box cast to a line edit by a C cast, its text taken and then read|src/results/Box.cpp:4: a box cast to a plain line edit is read as a number|src/results/Box.cpp|float Width(ValueBox* box)\n{\n    const QString t = ((QLineEdit*)box)->text();\n    return LeadingNumber(t);\n}\n"
    "numbers|a number box's line edit text called by its qualified name|src/results/Box.cpp:3: box is a number box read past its check|src/results/Box.cpp|double Width(const NumberBox* box)\n{\n    return LeadingNumber(box->QLineEdit::text());\n}\n"
    "numbers|a text read by the property's name|src/results/Box.cpp:3: a text read by the property's name|src/results/Box.cpp|double Width(const NumberBox& box)\n{\n    return box.property(\"text\").toDouble();\n}\n"
    "numbers|a box cast to a line edit for what is no number||src/results/Box.cpp|void Mark(NumberBox* box, QWidget* w)\n{\n    static_cast<QLineEdit*>(box)->selectAll();\n    Show(qobject_cast<QLineEdit*>(w)->displayText());\n}\n"
    "numbers|a line edit's text read by a locale, from copies of it, and by the standard library|src/editors/Table.cpp:3: Editor is a plain line edit read as a number;;src/editors/Table.cpp:10: Editor is a plain line edit read as a number;;src/editors/Table.cpp:12: width is a plain line edit read as a number|src/editors/Table.h|#pragma once\nstruct Table\n{\n    QLineEdit* Editor() const;\n};\n|src/editors/Table.cpp|double Typed(const Table& w)\n{\n    return QLocale().toDouble(w.Editor()->text());\n}\ndouble Copied(const Table& w)\n{\n    QString t;\n    t = w.Editor()->text();\n    const auto u(t.trimmed());\n    return u.toDouble();\n}\nint Width(const QLineEdit& width) { return std::stoi(width.text().trimmed().toStdString()); }\n"
    "numbers|a copy of a box's text shown, a number read from another text||src/editors/Table.h|#pragma once\nstruct Table\n{\n    QLineEdit* Editor() const;\n};\n|src/editors/Table.cpp|double Typed(const Table& w, const QString& stored)\n{\n    const QString t = w.Editor()->text();\n    Show(t.trimmed());\n    return QLocale().toDouble(stored);\n}\n"
    "numbers|a number box's shown text compared and shown||src/results/Twin.cpp|void Mirror(const NumberBox* from, QLineEdit* twin)\n{\n    if (twin->text() != from->ShownText())\n        twin->setText(from->ShownText());\n}\n"
    "undo|the snapshot taken by the one helper passes||$undo_helper|src/files/ui/Open.cpp|bool Same(const AppState\& s) { return s.CopiaProgetto == s.ProgettoCorrente; }\n"
    "undo|a window that darkens the Undo image itself|src/results/Undo.cpp:1:void Done(UndoImage\& undo) { undo.DisabilitaUndo(); }|$undo_helper|src/results/Undo.cpp|void Done(UndoImage\& undo) { undo.DisabilitaUndo(); }\n"
    "focus|a dialog that gives itself the keys back after another closes|src/graphs/Prefs.cpp:4: activateWindow();|src/graphs/Prefs.cpp|void Prefs::Pick()\n{\n    Ask();\n    activateWindow();\n    m_swatch->setFocus(Qt::OtherFocusReason); // back where it was\n}\n"
    "focus|a window made active by Qt's application, behind a comment|src/results/Tabs.cpp:2: void Back(QWidget* window) { QApplication::setActiveWindow(window);|src/results/Tabs.cpp|// setFocus() is the owner's\nvoid Back(QWidget* window) { QApplication::setActiveWindow(window); /* the owner's? */ }\n"
    "focus|the owner's own moves, a listed move of the person's, and names that only hold a move's||src/widgets/KeyboardOwner.cpp|void KeyboardOwner::HandOn(QWidget\& c) { c.setFocus(Qt::OtherFocusReason); }\n|src/widgets/ResultsColours.cpp|void Mark(QWidget* control)\n{\n    control->setFocus();\n}\n|src/results/Box.cpp|void Box() { setFocusPolicy(Qt::TabFocus); hasFocus(); }\n"
    "precompiled|a tidy tree passes|"
    "precompiled|a pointer kept in a header that does not include its class|src/results/Outline.h:6: QPointer without <QPointer>|src/results/Outline.h|#pragma once\n#include <QWidget>\n\nclass Outline\n{\n    QPointer<QWidget> m_window;\n};\n"
    "precompiled|an optional in a source that does not include it|src/engine/Gain.cpp:3: std::optional without <optional>|src/engine/Gain.cpp|#include <vector>\n\nstd::optional<double> Gain(const std::vector<double>& v) { return v.empty() ? std::nullopt : std::optional(v[0]); }\n"
    "precompiled|an absolute value in a source that does not include its header|src/engine/Level.cpp:3: std::abs without <cmath>|src/engine/Level.cpp|#include <vector>\n\ndouble Level(const std::vector<double>& v) { return std::abs(v[0]); }\n"
    "precompiled|an absolute value from the other header that declares it, then a root from neither|src/engine/Level.cpp:4: std::sqrt without <cmath>|src/engine/Level.cpp|#include <cstdlib>\n\ndouble Level(double x) { return std::abs(x); }\ndouble Root(double x) { return std::sqrt(x); }\n"
    "precompiled|what an included header of ours brings, or declares ahead, is there||src/engine/Gain.h|#pragma once\n#include <optional>\n\nclass QTimer;\n|src/engine/Gain.cpp|#include \"engine/Gain.h\"\n\nstd::optional<double> Gain(QTimer* t) { return t ? std::optional(1.0) : std::nullopt; }\n// std::vector in a comment, \"QPointer\" in a string\n"
    "bode|every member called or listed passes||src/graphs/bode/store/BodeCurveStore.h|#pragma once\nclass BodeCurveStore\n{\npublic:\n    int Title() const;\n    void SetTitle(int title);\n\nsignals:\n    void RedrawRequested();\n\nprivate:\n    int Hidden() const;\n};\n|src/graphs/bode/store/BodeView.h|#pragma once\nclass BodeView\n{\npublic:\n    int XCoord() const;\n};\n|src/results/Use.cpp|void Use(BodeCurveStore& s) { s.SetTitle(s.Title()); }\n|src/graphs/bode/store/README.md|Intro.\n\nA Bode store's public members kept without a caller: \`RedrawRequested\` and \`XCoord\`.\n\nMore.\n"
    "bode|a member neither called nor listed|BodeView::XCoord (src/graphs/bode/store/BodeView.h:5) has no caller|src/graphs/bode/store/BodeCurveStore.h|#pragma once\nclass BodeCurveStore\n{\npublic:\n    int Title() const;\n    void SetTitle(int title);\n\nsignals:\n    void RedrawRequested();\n\nprivate:\n    int Hidden() const;\n};\n|src/graphs/bode/store/BodeView.h|#pragma once\nclass BodeView\n{\npublic:\n    int XCoord() const;\n};\n|src/results/Use.cpp|void Use(BodeCurveStore& s) { s.SetTitle(s.Title()); }\n|src/graphs/bode/store/README.md|A Bode store's public members kept without a caller: \`RedrawRequested\`.\n"
    "bode|a call on the polar store is not the Bode store's|BodeCurveStore::Title (src/graphs/bode/store/BodeCurveStore.h:5) has no caller|src/graphs/bode/store/BodeCurveStore.h|#pragma once\nclass BodeCurveStore\n{\npublic:\n    int Title() const;\n    void SetTitle(int title);\n\nsignals:\n    void RedrawRequested();\n\nprivate:\n    int Hidden() const;\n};\n|src/graphs/bode/store/BodeView.h|#pragma once\nclass BodeView\n{\npublic:\n    int XCoord() const;\n};\n|src/results/Use.cpp|void Use(BodeCurveStore& s, PolarCurveStore& polar) { s.SetTitle(polar.Title()); }\n|src/graphs/bode/store/README.md|Intro.\n\nA Bode store's public members kept without a caller: \`RedrawRequested\` and \`XCoord\`.\n\nMore.\n"
    "bode|a listed name that is no member|src/graphs/bode/store/README.md lists CopyCurve|src/graphs/bode/store/BodeCurveStore.h|#pragma once\nclass BodeCurveStore\n{\npublic:\n    int Title() const;\n    void SetTitle(int title);\n\nsignals:\n    void RedrawRequested();\n\nprivate:\n    int Hidden() const;\n};\n|src/graphs/bode/store/BodeView.h|#pragma once\nclass BodeView\n{\npublic:\n    int XCoord() const;\n};\n|src/results/Use.cpp|void Use(BodeCurveStore& s) { s.SetTitle(s.Title()); }\n|src/graphs/bode/store/README.md|A Bode store's public members kept without a caller: \`RedrawRequested\`, \`XCoord\`, \`CopyCurve\`.\n"
)

# The checks written in Python, each run once over all its repositories (RunCheckOverTrees.py):
# starting the interpreter is most of a small repository's check.
declare -A python_checks=(
    [names]=check-unity-names.py
    [bode]=check-bode-members.py
    [pairs]=check-include-pairs.py
    [numbers]=check-number-boxes.py
    [precompiled]=check-precompiled-includes.py
)

# Runs one check written in shell on the repository at $1; its report goes to stdout, its status is
# returned.
run_check() {
    case $2 in
    includes) bash "$scripts/window-includes.sh" --check "$1/src" ;;
    format) bash "$scripts/check-format.sh" "$1" ;;
    words) bash "$scripts/check-words.sh" "$1" ;;
    widest) bash "$scripts/check-widest-texts.sh" "$1" ;;
    undo) bash "$scripts/check-undo-snapshot.sh" "$1" ;;
    focus) bash "$scripts/check-focus-moves.sh" "$1" ;;
    esac
}

# Writes a file of the made-up repository, or deletes it for "-"; both take printf's escapes.
plant() {
    local path
    path=$(printf '%b' "$1")
    if [[ $2 == - ]]; then
        rm "$path"
    else
        mkdir -p "$(dirname "$path")"
        printf '%b' "$2" >"$path"
    fi
}

# The offenders of a case ("a;;b") that the check's report ($2) does not name, one a line.
unnamed() {
    local rest=$1 one
    while [[ -n $rest ]]; do
        one=${rest%%;;*}
        if [[ $rest == *';;'* ]]; then rest=${rest#*;;}; else rest=; fi
        grep -q -F -- "$one" <<<"$2" || echo "$one"
    done
}

# The tidy repository is made once and copied for each case: a git repository of its own for each
# is most of a case's time. Only the layout and word checks ask git which files are the
# repository's; the others read the files alone, and their cases start from the files without git.
files=$work/files
mkdir -p "$files"
cp "$source_root/.clang-format" "$files/"
(
    cd "$files"
    for ((i = 0; i < ${#base[@]}; i += 2)); do plant "${base[i]}" "${base[i + 1]}"; done
)
tidy=$work/tidy
cp -a "$files" "$tidy"
(
    cd "$tidy"
    git init -q .
    git add -A
)

# Each case's repository is planted first, in a folder of its own; then each check runs over all
# of its cases' repositories; then every case is judged, in the table's order.
declare -A trees_of_check=()
for n in "${!cases[@]}"; do
    IFS='|' read -r -a fields <<<"${cases[n]}"
    check=${fields[0]}
    tree=$work/case-$n
    tracked=false
    [[ $check == format || $check == words ]] && tracked=true
    if $tracked; then cp -a "$tidy" "$tree"; else cp -a "$files" "$tree"; fi
    (
        cd "$tree"
        for ((i = 3; i + 1 < ${#fields[@]}; i += 2)); do
            [[ ${fields[i]} == +* ]] || plant "${fields[i]}" "${fields[i + 1]}"
        done
        # A deleted file stays tracked, as until its deletion is committed.
        ! $tracked || git add --ignore-removal .
        for ((i = 3; i + 1 < ${#fields[@]}; i += 2)); do
            [[ ${fields[i]} != +* ]] || plant "${fields[i]#+}" "${fields[i + 1]}"
        done
    )
    # The include check reads which headers are precompiled from the build's own list.
    if [[ $check == precompiled ]]; then
        mkdir -p "$tree/cmake" && cp "$source_root/cmake/PrecompiledHeaders.cmake" "$tree/cmake/"
    fi
    trees_of_check[$check]+="$tree"$'\n'
done

for check in "${!trees_of_check[@]}"; do
    mapfile -t trees <<<"${trees_of_check[$check]%$'\n'}"
    if [[ -n ${python_checks[$check]:-} ]]; then
        python3 "$source_root/tests/scripts/RunCheckOverTrees.py" "$scripts/${python_checks[$check]}" "${trees[@]}"
        continue
    fi
    for tree in "${trees[@]}"; do
        run_check "$tree" "$check" >"$tree.report" && status=0 || status=$?
        echo "$status" >"$tree.status"
    done
done

failures=0
for n in "${!cases[@]}"; do
    IFS='|' read -r -a fields <<<"${cases[n]}"
    check=${fields[0]} what=${fields[1]} named=${fields[2]:-}
    tree=$work/case-$n
    report=$(<"$tree.report")
    status=$(<"$tree.status")
    if [[ -z "$named" && $status -ne 0 ]]; then
        echo "FAIL $check, $what: the check failed ($status):"
        echo "$report"
        failures=$((failures + 1))
    elif [[ -n "$named" && $status -ne 1 ]]; then
        echo "FAIL $check, $what: the check ended with $status instead of failing:"
        echo "$report"
        failures=$((failures + 1))
    elif [[ -n "$named" ]] && missing=$(unnamed "$named" "$report") && [[ -n $missing ]]; then
        echo "FAIL $check, $what: the report does not name \"$missing\":"
        echo "$report"
        failures=$((failures + 1))
    else
        echo "ok   $check, $what"
    fi
done
exit $((failures > 0))
