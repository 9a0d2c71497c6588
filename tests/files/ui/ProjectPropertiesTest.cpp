/*
 * Drives the project properties dialog through its widgets and checks what reaches the project,
 * the name plate and the link opener. The fixture holds one project and the fakes. A test adjusts
 * the project or the fakes first, then calls Open(), edits or clicks, and reads the results back.
 * OK either stores the boxes and closes the dialog or refuses and leaves it open, with
 * DialogCancelled telling which. The later tests follow a web address in the notes from the word
 * under the pointer to the opener or to a message box.
 */
#include "engine/AppState.h"
#include "files/ui/ProjectFlowFixture.h"
#include "files/ui/RichWordOver.h"
#include "files/ui/frmProprieta.h"
#include "support/Patience.h"
#include "support/TestEngine.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

struct PropertiesDialog : testing::Test
{
    PropertiesDialog()
    {
        Progetto& p = state.ProgettoCorrente;
        p.Generale(GenTitolo) = Variant::Text("Box");
        p.Generale(GenAutore) = Variant::Text("Ann");
        p.Generale(GenData) = Variant::Date(QDateTime(QDate(2024, 5, 6), QTime(0, 0)));
        p.Generale(GenNote) = Variant::Text("see http://example.org/box and more");
    }
    // The dialog is shown without a modal loop, so the test goes on and plays the user. The caller
    // owns it, and as a local of the test body it is gone before the fixture members it refers to.
    std::unique_ptr<frmProprietà> Open()
    {
        auto dialog = std::make_unique<frmProprietà>(
            ProjectPropertiesServices{state, m.engine, texts, pictures, plate, links});
        dialog->show();
        return dialog;
    }
    // The centre of character `index` of the notes, in the viewport.
    static QPoint At(const frmProprietà& d, int index)
    {
        // Takes the midpoint between the caret before the character and the caret after it: carets
        // at x 10 and 18 give 14. Both must stand on the same line, and index must be below the
        // text's length.
        QTextCursor c(d.rtbNote->document());
        c.setPosition(index);
        const QRect before = d.rtbNote->cursorRect(c);
        c.setPosition(index + 1);
        return QPoint((before.left() + d.rtbNote->cursorRect(c).left()) / 2, before.center().y());
    }
    static QString Today() { return QLocale().toString(QDate::currentDate(), QLocale::ShortFormat); }

    TestEngine m;
    AppState& state = m.state;
    FakeLanguageTexts texts;
    SharedPictures pictures;
    RecordingPlate plate;
    RecordingOpener opener;
    FakeMessageBoxes messages;
    // Holds on to the three fakes, so it is declared after them.
    LinkOpener links{opener, messages, texts};
};

} // namespace

TEST_F(PropertiesDialog, StoresTitleAsTypedAndAuthorAndNotesTrimmed)
{
    auto d = Open();
    EXPECT_EQ(d->txtData->text(), QLocale().toString(QDate(2024, 5, 6), QLocale::ShortFormat));
    d->txtNomeProgetto->setText("  Big Box ");
    d->txtAutore->setText("  Bob ");
    d->rtbNote->setPlainText("\n first\nsecond  \n");
    // Return in a line edit passes on to the dialog's default button, so this also covers the
    // keyboard way to OK.
    QTest::keyClick(d->txtNomeProgetto, Qt::Key_Return);
    EXPECT_FALSE(state.DialogCancelled);
    EXPECT_FALSE(d->isVisible());
    const Progetto& p = state.ProgettoCorrente;
    EXPECT_EQ(p.Generale(GenTitolo).ToText(), "  Big Box ");
    EXPECT_EQ(p.Generale(GenAutore).ToText(), "Bob");
    // Trimming takes the line breaks at both ends as well as the spaces; the inner break is stored
    // as CR LF.
    EXPECT_EQ(p.Generale(GenNote).ToText(), "first\r\nsecond");
    EXPECT_EQ(p.Generale(GenData).AsDate().date(), QDate(2024, 5, 6));
    EXPECT_EQ(plate.text, "  Big Box ");
}

// The short date may write the year with two digits ("01/01/35"): a date the user leaves as it
// was keeps the project's own, century and time of day included, and a typed one is read.
TEST_F(PropertiesDialog, AnUntouchedDateKeepsTheProjectsOwn)
{
    // Each value holds something the short text can lose: the century of 2035 and 1925, or the
    // time 14:30.
    for (const QDateTime& kept : {QDateTime(QDate(2035, 1, 1), QTime(0, 0)), QDateTime(QDate(1925, 6, 30), QTime(0, 0)),
                                  QDateTime(QDate(2024, 5, 6), QTime(14, 30))}) {
        state.ProgettoCorrente.Generale(GenData) = Variant::Date(kept);
        auto d = Open();
        d->cmdOk_Click();
        EXPECT_FALSE(state.DialogCancelled);
        EXPECT_EQ(state.ProgettoCorrente.Generale(GenData).AsDate(), kept);
    }
    auto d = Open();
    d->txtData->setText(QLocale().toString(QDate(2028, 2, 3), QLocale::ShortFormat));
    d->cmdOk_Click();
    // The project still held 14:30 from the last round; a typed date replaces the time too, with
    // midnight.
    EXPECT_EQ(state.ProgettoCorrente.Generale(GenData).AsDate(), QDateTime(QDate(2028, 2, 3), QTime(0, 0)));
}

// The notes take Enter as a new line but not Tab: Tab and Shift+Tab move on as from every other
// box, so the keyboard leaves the notes for OK and Enter there confirms.
TEST_F(PropertiesDialog, TheNotesKeepEnterAndLetTabMoveOn)
{
    auto d = Open();
    QApplication::setActiveWindow(d.get());
    // Keyboard focus exists only in an active window, so the focusWidget() checks below depend on
    // this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.get(), kPatienceMs));
    d->rtbNote->setFocus(Qt::TabFocusReason);
    // Without this, the new line and "Sealed" would go in at the start of the notes.
    d->rtbNote->moveCursor(QTextCursor::End);
    QTest::keyClick(d->rtbNote, Qt::Key_Return);
    QTest::keyClicks(d->rtbNote, "Sealed");
    QTest::keyClick(d->rtbNote, Qt::Key_Tab);
    QWidget* next = QApplication::focusWidget();
    EXPECT_NE(next, d->rtbNote);
    EXPECT_EQ(next, d->cmdOk);
    QTest::keyClick(next, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), d->rtbNote);
    QTest::keyClick(d->rtbNote, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(d->isVisible());
    EXPECT_FALSE(state.DialogCancelled);
    EXPECT_EQ(state.ProgettoCorrente.Generale(GenNote).ToText(), "see http://example.org/box and more\r\nSealed");
}

TEST_F(PropertiesDialog, RefusesABlankTitleAndANonDateUntilTodayIsAccepted)
{
    // With no date stored, the box offers today's. The date is cleared before the copy is taken,
    // so the comparison below starts from the same state.
    state.ProgettoCorrente.Generale(GenData) = Variant();
    const Progetto before = state.ProgettoCorrente;
    auto d = Open();
    EXPECT_EQ(d->txtData->text(), Today());

    // Spaces alone count as blank, although a title's outer spaces are otherwise kept.
    d->txtNomeProgetto->setText("   ");
    d->cmdOk_Click();
    EXPECT_TRUE(state.DialogCancelled);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->txtNomeProgetto->palette().color(QPalette::Base), QColor(0xCC, 0, 0));

    d->txtNomeProgetto->setText("Box");
    d->txtData->setText("someday");
    d->cmdOk_Click();
    EXPECT_TRUE(state.DialogCancelled);
    // The refusal itself puts today's date in the box, so the next OK succeeds with nothing more
    // typed.
    EXPECT_EQ(d->txtData->text(), Today());
    EXPECT_EQ(d->txtData->palette().color(QPalette::Base), QColor(0xCC, 0, 0));
    EXPECT_TRUE(state.ProgettoCorrente == before);

    d->cmdOk_Click();
    EXPECT_FALSE(state.DialogCancelled);
    EXPECT_EQ(state.ProgettoCorrente.Generale(GenData).AsDate().date(), QDate::currentDate());
}

TEST_F(PropertiesDialog, CancelAndEscChangeNothing)
{
    const Progetto before = state.ProgettoCorrente;
    for (const bool esc : {false, true}) {
        auto d = Open();
        d->txtNomeProgetto->setText("Other");
        if (esc)
            QTest::keyClick(d.get(), Qt::Key_Escape);
        else
            d->cmdCancel->click();
        EXPECT_TRUE(state.DialogCancelled);
        EXPECT_FALSE(d->isVisible());
        EXPECT_TRUE(state.ProgettoCorrente == before);
        // This is the text the plate starts with, so the title "Other" never reached it.
        EXPECT_EQ(plate.text, "untouched");
    }
}

TEST_F(PropertiesDialog, WordAroundACharacterIsARunOfWordCharacters)
{
    struct Case
    {
        const char* text;
        int index;
        const char* word;
    };
    for (const Case c :
         {Case{"go to http://a.org/x_y-z now", 8, "http://a.org/x_y-z"}, Case{"a b", 1, ""}, Case{"", 0, ""},
          Case{"word", 4, ""}, Case{"http://a.org/q?x=1", 3, "http://a.org/q"}, Case{"caf\xc3\xa9", 1, "caf"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WordAround(QString::fromUtf8(c.text), c.index), QString::fromUtf8(c.word));
    }
}

TEST_F(PropertiesDialog, ALinkUnderThePointerOpensOnAClickAndOnlyThere)
{
    auto d = Open();
    QWidget* view = d->rtbNote->viewport();
    const QString notes = d->rtbNote->toPlainText();
    const int link = static_cast<int>(notes.indexOf("http"));
    EXPECT_EQ(RichWordOver(*d->rtbNote, At(*d, link + 3)), "http://example.org/box");
    EXPECT_EQ(RichWordOver(*d->rtbNote, At(*d, 1)), "see");

    QTest::mouseMove(view, At(*d, 1));
    EXPECT_TRUE(d->RememberedLink().isEmpty());
    EXPECT_EQ(view->cursor().shape(), Qt::IBeamCursor);
    QTest::mouseClick(view, Qt::LeftButton, {}, At(*d, 1));
    EXPECT_TRUE(opener.opened.isEmpty());

    // Moving onto the address is enough to remember it and change the cursor; the click comes
    // after.
    QTest::mouseMove(view, At(*d, link + 5));
    EXPECT_EQ(d->RememberedLink(), "http://example.org/box");
    d->grab().save(QStringLiteral(TARVO_BINARY_DIR "/project-properties.png"));
    EXPECT_EQ(view->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(view, Qt::LeftButton, {}, At(*d, link + 5));
    EXPECT_EQ(opener.opened, QStringList{"http://example.org/box"});
}

// Where nothing on the system would show the page, the click names it in a box.
TEST_F(PropertiesDialog, ALinkThatNothingWouldShowIsNamedInABox)
{
    // Text 324 is the message's pattern, with %1 replaced by the address.
    texts.texts[324] = "No browser: %1";
    opener.opens = false;
    auto d = Open();
    const int link = static_cast<int>(d->rtbNote->toPlainText().indexOf("http"));
    QTest::mouseMove(d->rtbNote->viewport(), At(*d, 1));
    QTest::mouseMove(d->rtbNote->viewport(), At(*d, link + 5));
    QTest::mouseClick(d->rtbNote->viewport(), Qt::LeftButton, {}, At(*d, link + 5));
    // The opener is asked first and records the address even though it reports failure; the box
    // follows.
    EXPECT_EQ(opener.opened, QStringList{"http://example.org/box"});
    EXPECT_EQ(messages.messages, QStringList{"No browser: http://example.org/box"});
    EXPECT_TRUE(d->isVisible());
}

TEST_F(PropertiesDialog, ALinkWithAQueryIsShownButCannotBeOpened)
{
    state.ProgettoCorrente.Generale(GenNote) = Variant::Text("http://example.org/q?id=1");
    auto d = Open();
    ASSERT_EQ(d->rtbNote->extraSelections().size(), 1); // shown as a link
    // Index 3 is inside the address, yet the word there ends at the question mark, as in the
    // WordAround cases, and the shortened address must be neither remembered nor opened.
    QTest::mouseMove(d->rtbNote->viewport(), At(*d, 3));
    QTest::mouseClick(d->rtbNote->viewport(), Qt::LeftButton, {}, At(*d, 3));
    EXPECT_TRUE(d->RememberedLink().isEmpty());
    EXPECT_TRUE(opener.opened.isEmpty());
}
