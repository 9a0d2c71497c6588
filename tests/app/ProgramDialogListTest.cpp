// The one list of the program's dialogs (EveryProgramDialog.h), which every test that walks the
// dialogs takes, holds every dialog class of the program: a new dialog cannot be left out of the
// walks. Each dialog a call opens is the one its row says it shows.
#include "ProgramRoot.h"
#include "app/EveryProgramDialog.h"

#include <QDialog>
#include <QDirIterator>
#include <QFile>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <map>
#include <set>
#include <typeinfo>

namespace {

// The classes that derive, at any depth, from QDialog in these header texts and from which no
// other class of them derives: the dialogs a program built from them shows.
QStringList DialogClassesOf(const QStringList& headers)
{
    static const QRegularExpression declaration(QStringLiteral(R"(\bclass\s+(\w+)\s*(?:final\s*)?:([^{;]*)\{)"),
                                                QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression base(QStringLiteral(R"((?:public|protected|private)?\s*(?:virtual\s+)?(\w+))"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    std::map<QString, QStringList> bases;
    for (const QString& text : headers)
        for (const QRegularExpressionMatch& found : declaration.globalMatch(text)) {
            QStringList& of = bases[found.captured(1)];
            for (const QString& part : found.captured(2).split(u','))
                if (const QRegularExpressionMatch name = base.match(part.trimmed()); name.hasMatch())
                    of << name.captured(1);
        }
    QSet<QString> dialogs;
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [name, of] : bases)
            if (!dialogs.contains(name) && std::any_of(of.begin(), of.end(), [&](const QString& b) {
                    return b == QLatin1String("QDialog") || dialogs.contains(b);
                })) {
                dialogs.insert(name);
                grew = true;
            }
    }
    QStringList leaves;
    for (const QString& dialog : dialogs)
        if (std::none_of(bases.begin(), bases.end(), [&](const auto& entry) { return entry.second.contains(dialog); }))
            leaves << dialog;
    leaves.sort();
    return leaves;
}

QStringList HeadersOfTheProgram()
{
    QStringList headers;
    QDirIterator files(QStringLiteral(TARVO_SOURCE_DIR "/src"), {QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly))
            headers << QString::fromUtf8(file.readAll());
    }
    return headers;
}

// What a dialog shows (its object name, else its class, as the journeys find it) and its class,
// which RTTI gives also to a dialog without Q_OBJECT.
struct OpenedDialog
{
    QString shows;
    QString className;
};

OpenedDialog OpenedDialogOf(QWidget& dialog)
{
    const QString qtClass = QString::fromUtf8(dialog.metaObject()->className());
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(dialog).name(), nullptr, nullptr, &status);
    const OpenedDialog opened{dialog.objectName().isEmpty() ? qtClass : dialog.objectName(),
                              QString::fromUtf8(status == 0 ? name : typeid(dialog).name())};
    std::free(name);
    return opened;
}

class ProgramDialogList : public ProgramRoot
{};

TEST_F(ProgramDialogList, TheFinderNamesEveryDialogClassAtAnyDepthAndOnlyTheLeaves)
{
    const QStringList planted{
        QStringLiteral("class Base : public QDialog\n{\n};\nclass frmTable : public QDialog, private Controls {"),
        QStringLiteral("class frmNew final : public Base\n{"),
        QStringLiteral("class frmOther : public Base {\nclass NotADialog : public QWidget {"),
        QStringLiteral("class frmProprietà : public QDialog {"),
    };
    EXPECT_EQ(DialogClassesOf(planted),
              (QStringList{"frmNew", "frmOther", QString::fromUtf8("frmProprietà"), "frmTable"}));
}

TEST_F(ProgramDialogList, HoldsEveryDialogClassOfTheProgramAndEachRowOpensTheDialogItNames)
{
    const QStringList classes = DialogClassesOf(HeadersOfTheProgram());
    ASSERT_GE(classes.size(), 10) << classes.join(u' ').toStdString();

    Program program(m_setup, m_window);
    program.Start();
    program.MainWindow().resize(1280, 800);
    RunWizardConfirmingEveryStep(program, m_boxCloser);
    const std::vector<ProgramDialog> rows = ProgramDialogs(program);
    std::set<QString> names;
    std::set<QString> shown;
    for (const ProgramDialog& row : rows) {
        SCOPED_TRACE(row.name.toStdString());
        EXPECT_TRUE(names.insert(row.name).second) << "two rows of one name";
        EXPECT_TRUE(row.open || row.keys.kind != KeyRoad::Kind::None) << "nothing opens it";
        if (!row.sameAs.isEmpty()) {
            const auto same = std::find_if(rows.begin(), rows.end(),
                                           [&row](const ProgramDialog& other) { return other.name == row.sameAs; });
            EXPECT_TRUE(same != rows.end() && same->shows == row.shows && same->sameAs.isEmpty());
        }
        if (!row.open) {
            // Only keys open it: the platform's dialogs, or one that another row opens by a call.
            EXPECT_TRUE(row.shows.startsWith(u'Q') || !row.sameAs.isEmpty());
            continue;
        }
        // Offscreen the about window first says, in a message box, that it cannot be translucent:
        // the box is closed, and the window after it looked at.
        OpenedDialog opened;
        EXPECT_TRUE(LookAtModal(
            m_boxCloser, row.open, [&](QWidget& dialog) { opened = OpenedDialogOf(dialog); },
            [&row](QWidget& dialog) {
                if (auto* box = qobject_cast<QMessageBox*>(&dialog))
                    box->done(QDialog::Rejected);
                else if (row.prepare)
                    row.prepare(dialog);
            }));
        EXPECT_EQ(opened.shows.toStdString(), row.shows.toStdString());
        shown.insert(opened.className);
    }
    for (const QString& dialog : classes)
        EXPECT_TRUE(shown.count(dialog)) << dialog.toStdString() << " is in no row of ProgramDialogs";
}

} // namespace
