/*
 * Drives the distance, angle and polar-frequency boxes of the results window with simulated keys,
 * then checks the project values, the texts shown and the red mark of a refused text. Typing and
 * committing are kept apart: typing already updates twin boxes and graph titles, while Return runs
 * the check that stores or refuses. Distance and horizontal angle each have two boxes, index 0 on
 * the response tab and index 1 on the polar tab, which must agree after a commit. The tests also
 * write the project directly through the fixture, so they set known values first and compare with
 * a copy taken before the keys.
 */
#include "base/NumberText.h"
#include "engine/AppState.h"
#include "engine/EnvironmentIndex.h"
#include "graphs/bode/store/BodeCurveStore.h"
#include "results/ResultsWindowFixture.h"
#include "results/frmGrafici.h"
#include "support/LocaleScope.h"
#include "support/Patience.h"
#include "support/WindowPeer.h"
#include "widgets/ResultsColours.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

namespace {

// The window over a project whose geometry is computed, in the C number format.
class Fields : public ResultsWindowTest
{
protected:
    Fields()
    {
        // The geometry is computed before the window is created, so the window starts over a
        // project whose derived values are already filled in.
        t.GeometryChain();
        window = Create();
        window->show();
    }
    // As the user types over the whole text (an empty text is typed as Backspace); a text the key
    // filter does not let through whole is pasted over it instead.
    void Type(QLineEdit* box, const QString& text)
    {
        // Selecting everything makes the first key replace the old text instead of adding to it.
        box->selectAll();
        // keyClicks with an empty text would send no key at all and leave the old text standing,
        // so the selection is deleted with Backspace.
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Backspace);
        else
            QTest::keyClicks(box, text);
        // A differing text means the filter dropped a key, for instance the second point of
        // "1.5.0". The partial text is selected again so that insert() replaces it.
        if (box->text() != text) {
            box->selectAll();
            box->insert(text);
        }
    }
    // Sends the keys straight to the box without moving the focus to it; a test that depends on
    // focus has to set it first.
    void Enter(QLineEdit* box, const QString& text)
    {
        Type(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    // Reads the mark from the background colour alone and by exact match, so a change of the
    // mark's shade must be repeated here or every check for a mark fails.
    bool Marked(const QLineEdit* box) const { return box->palette().color(QPalette::Base) == QColor(204, 0, 0); }
    // Reads the stored distance of the first driver from the project, not the box's text, because
    // after a refusal the two differ.
    float Distance() { return t.P().Altoparlante(0).Geometria(GeoDistanza); }

    // Declared before the window, so the C format is in force when the window is built and is
    // given back after the window is destroyed.
    LocaleScope c{QLocale::c()};
    std::unique_ptr<frmGrafici> window;
};

// The replacement text is a proposal: the box shows 25 while the project keeps its old distance,
// and it takes a second Return to store it.
TEST_F(Fields, ADistanceBelow25IsReplacedAndMarkedUntilAValidCommit)
{
    const float before = Distance();
    // The empty text must take the same path as 10: it neither stores a zero nor leaves the box
    // blank.
    for (const QString& text : {QStringLiteral("10"), QString()}) {
        Enter(ControlsOf(*window).txtDistanza_mic[0], text);
        EXPECT_EQ(ControlsOf(*window).txtDistanza_mic[0]->ShownText(), QStringLiteral("25"));
        EXPECT_TRUE(Marked(ControlsOf(*window).txtDistanza_mic[0]));
        EXPECT_FLOAT_EQ(Distance(), before);
    }
    // Nothing is typed here. The 25 put in by the refusal is itself valid, so this Return commits
    // it and clears the mark.
    QTest::keyClick(ControlsOf(*window).txtDistanza_mic[0], Qt::Key_Return);
    EXPECT_FLOAT_EQ(Distance(), 25);
    EXPECT_FALSE(Marked(ControlsOf(*window).txtDistanza_mic[0]));
}

// A distance whose geometry no single-precision number holds is refused like a short one, but keeps
// its text to be mended; a far but finite distance is taken.
TEST_F(Fields, ADistanceTheGeometryCannotHoldIsRefusedAndMarked)
{
    const float before = Distance();
    // About 1e21 still fits a float, whose limit is near 3.4e38, but its square of about 1e42 does
    // not. Checking that the typed number is finite would therefore not be enough.
    const QString huge = QStringLiteral("999999999999999999999");
    Enter(ControlsOf(*window).txtDistanza_mic[0], huge);
    EXPECT_EQ(ControlsOf(*window).txtDistanza_mic[0]->ShownText(), huge);
    EXPECT_TRUE(Marked(ControlsOf(*window).txtDistanza_mic[0]));
    EXPECT_FLOAT_EQ(Distance(), before);
    // Looks at every driver, not just the first, since a distance let through would spread
    // infinities or NaNs into the derived values of the others.
    for (const DatiAltoparlante& driver : t.P().Altoparlante)
        for (float value : driver.Geometria)
            EXPECT_TRUE(std::isfinite(value));

    // The largest distance taken: 100001 is refused in a later test, so this line holds the upper
    // limit in place.
    Enter(ControlsOf(*window).txtDistanza_mic[0], QStringLiteral("100000"));
    EXPECT_FALSE(Marked(ControlsOf(*window).txtDistanza_mic[0]));
    EXPECT_FLOAT_EQ(Distance(), 100000);
}

TEST_F(Fields, AnglesOutsideNinetyDegreesAreIgnoredAndTheLimitsAccepted)
{
    // The stored number is read only for accepted rows; the zero in the refused rows has no
    // meaning.
    struct Case
    {
        const char* typed;
        bool accepted;
        float stored;
    };
    // The limits belong to the range, so -90 and 90 are stored while -91 and 91 are not. "1.5.0"
    // is refused for its form, not its size.
    for (const Case& c : {Case{"91", false, 0}, Case{"-90", true, -90}, Case{"90", true, 90}, Case{"1.5.0", false, 0},
                          Case{"-91", false, 0}}) {
        // Put back in every pass. 33 matches none of the typed numbers, so an ignored text is told
        // apart from one stored as 0 and from a value left by the pass before.
        t.P().Sistema.Valore(SisAngoloOrizzontale) = Variant::Single(33);
        Enter(ControlsOf(*window).txtAngolo_Orizzontale_mic[0], QString::fromLatin1(c.typed));
        const float stored = t.P().Sistema.Valore(SisAngoloOrizzontale).ToSingle();
        EXPECT_FLOAT_EQ(stored, c.accepted ? c.stored : 33) << c.typed;
        // An accepted angle is written in the same form to both tabs. A refused one stays in its
        // box exactly as typed, so that the user can correct it.
        if (c.accepted)
            EXPECT_EQ(ControlsOf(*window).txtAngolo_Orizzontale_mic[1]->ShownText(),
                      ControlsOf(*window).txtAngolo_Orizzontale_mic[0]->ShownText());
        else
            EXPECT_EQ(ControlsOf(*window).txtAngolo_Orizzontale_mic[0]->ShownText(),
                      QString::fromLatin1(c.typed)); // as typed
    }
}

// A commit writes the project from every box: a text that its own box refused (or never took)
// stays out of the project, and its box shows the project's value again.
TEST_F(Fields, ARefusedTextNeverReachesTheProjectWithAnotherBoxsCommit)
{
    struct Case
    {
        const char* name;
        QLineEdit* refusedIn;
        const char* typed;
        QLineEdit* committed;
        const char* committedText;
    };
    QLineEdit* distance = ControlsOf(*window).txtDistanza_mic[0];
    QLineEdit* vertical = ControlsOf(*window).txtAngolo_Verticale_mic;
    QLineEdit* horizontal = ControlsOf(*window).txtAngolo_Orizzontale_mic[0];
    // Each row refuses a text in one box and then commits a valid one in a box for another
    // quantity. The refused texts cover values just past a limit (-91, 100001), far past it
    // (99999999999) and beyond a float though not a double (1e308).
    const Case cases[] = {
        {"horizontal 300, then a distance", horizontal, "300", distance, "120"},
        {"horizontal beyond every angle, then a distance", horizontal, "99999999999", distance, "120"},
        {"vertical beyond every angle, then a distance", vertical, "99999999999", distance, "120"},
        {"vertical -91 on the polar tab's distance", vertical, "-91", ControlsOf(*window).txtDistanza_mic[1], "130"},
        {"distance beyond a number, then an angle", distance, "1e308", horizontal, "10"},
        {"distance beyond 1 km, then an angle", distance, "100001", vertical, "5"},
        {"distance below 25, then an angle", distance, "10", horizontal, "-20"},
        {"horizontal on the polar tab, then a vertical angle", ControlsOf(*window).txtAngolo_Orizzontale_mic[1], "-300",
         vertical, "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        t.P().Aperto = RecordTrue;
        // Three valid commits give each pass the same start. 200, -4 and 15 differ from every text
        // committed below, so a value that failed to change cannot pass for the new one.
        Enter(distance, QStringLiteral("200"));
        Enter(vertical, QStringLiteral("-4"));
        Enter(horizontal, QStringLiteral("15"));
        // A copy, not a reference: the commits below change the live project, and the checks need
        // the old values.
        const Progetto before = t.P();
        t.reporter.errors.clear();

        // The refusal must come first and stay unmended, because the point is what the second
        // commit does with a bad text still standing in another box.
        Enter(c.refusedIn, QString::fromLatin1(c.typed));
        EXPECT_TRUE(Marked(c.refusedIn));
        Enter(c.committed, QString::fromLatin1(c.committedText));

        // The geometry computes the vertical angle back from the heights: equal up to its rounding.
        constexpr float kSameAngle = 1e-4f;
        const Progetto& p = t.P();
        const float committed = QString::fromLatin1(c.committedText).toFloat();
        // Gives the committed number if the committing box is among those that write this
        // quantity, otherwise the old value. For "horizontal 300, then a distance", the distance
        // is expected to be 120, while both angles are expected to stay at -4 and 15.
        const auto expected = [&](std::initializer_list<const QLineEdit*> field, float old) {
            return std::find(field.begin(), field.end(), c.committed) != field.end() ? committed : old;
        };
        // Both tabs' boxes write the same project item, so a commit from either one counts as a
        // change of the distance.
        const std::initializer_list<const QLineEdit*> distances{ControlsOf(*window).txtDistanza_mic[0],
                                                                ControlsOf(*window).txtDistanza_mic[1]};
        const std::initializer_list<const QLineEdit*> horizontals{ControlsOf(*window).txtAngolo_Orizzontale_mic[0],
                                                                  ControlsOf(*window).txtAngolo_Orizzontale_mic[1]};
        EXPECT_FLOAT_EQ(p.Altoparlante(0).Geometria(GeoDistanza),
                        expected(distances, before.Altoparlante(0).Geometria(GeoDistanza)));
        EXPECT_NEAR(p.Altoparlante(0).Geometria(GeoAngoloVerticale),
                    expected({vertical}, before.Altoparlante(0).Geometria(GeoAngoloVerticale)), kSameAngle);
        // The vertical angle is held twice, in the first driver's geometry and in the system
        // values, and a commit has to keep the two in step.
        EXPECT_NEAR(p.Sistema.Valore(SisAngoloVerticale).ToSingle(),
                    expected({vertical}, before.Sistema.Valore(SisAngoloVerticale).ToSingle()), kSameAngle);
        EXPECT_FLOAT_EQ(p.Sistema.Valore(SisAngoloOrizzontale).ToSingle(),
                        expected(horizontals, before.Sistema.Valore(SisAngoloOrizzontale).ToSingle()));
        // The boxes show what the curves were computed from, without a mark; nothing failed.
        for (QLineEdit* box :
             std::initializer_list<QLineEdit*>{distance, vertical, horizontal, ControlsOf(*window).txtDistanza_mic[1],
                                               ControlsOf(*window).txtAngolo_Orizzontale_mic[1]})
            EXPECT_FALSE(Marked(box)) << box->text().toStdString();
        // Turns the shown text back into a number, so a box left with its refused text fails here
        // even if the project is right.
        EXPECT_FLOAT_EQ(TextToNumber(distance->text()), p.Altoparlante(0).Geometria(GeoDistanza));
        EXPECT_NEAR(TextToNumber(vertical->text()), p.Altoparlante(0).Geometria(GeoAngoloVerticale), kSameAngle);
        EXPECT_FLOAT_EQ(TextToNumber(horizontal->text()), p.Sistema.Valore(SisAngoloOrizzontale).ToSingle());
        EXPECT_TRUE(t.reporter.errors.empty());
    }
}

// Typing in another box never turns a refused text into one its box takes (90.01 into "90.0", 1e308
// into "0.0"): the refused box keeps its text and mark, and the other box's commit puts the
// project's value back; the graph titles state the project's angle throughout.
TEST_F(Fields, ARefusedTextKeepsItsTextAndMarkWhileAnotherBoxIsTyped)
{
    struct Case
    {
        QLineEdit* box;
        const char* refused;
    };
    QLineEdit* distance = ControlsOf(*window).txtDistanza_mic[0];
    QLineEdit* vertical = ControlsOf(*window).txtAngolo_Verticale_mic;
    QLineEdit* horizontal = ControlsOf(*window).txtAngolo_Orizzontale_mic[0];
    // Includes the polar tab's horizontal box, since the protection must hold for the twin as well
    // as for the box on the tab where the distance is typed.
    for (const Case& c :
         {Case{vertical, "90.01"}, Case{vertical, "-90.01"}, Case{horizontal, "90.01"}, Case{horizontal, "-90.01"},
          Case{vertical, "1e308"}, Case{vertical, "-1e308"}, Case{horizontal, "1e308"},
          Case{ControlsOf(*window).txtAngolo_Orizzontale_mic[1], "-1e308"}}) {
        SCOPED_TRACE(std::string(c.refused) + (c.box == vertical ? " vertical" : " horizontal"));
        t.P().Aperto = RecordTrue;
        Enter(distance, QStringLiteral("200"));
        Enter(vertical, QStringLiteral("-4"));
        Enter(horizontal, QStringLiteral("15"));
        const Progetto before = t.P();

        Enter(c.box, QString::fromLatin1(c.refused));
        // Stops in the middle of typing 120, without Return, to look at the state between keys.
        // That is when mirrors and titles are refreshed and a refused text could be overwritten.
        Type(distance, QStringLiteral("12"));
        EXPECT_EQ(c.box->text(), QString::fromLatin1(c.refused));
        EXPECT_TRUE(MarkedInvalid(*c.box));
        // The titles must show the committed -4.0 and 15.0, neither the refused number nor a
        // rounded form of it.
        EXPECT_TRUE(t.response.PrintTitle().contains(QStringLiteral(":-4.0\u00B0 - ")));
        EXPECT_TRUE(t.response.PrintTitle().endsWith(QStringLiteral(":15.0\u00B0")));

        // Completes the "12" already in the box to 120; typing through the helper again would
        // start from an empty box.
        QTest::keyClicks(distance, QStringLiteral("0"));
        QTest::keyClick(distance, Qt::Key_Return);
        const Progetto& p = t.P();
        // Compares the stored values exactly, without a tolerance, since this commit had no reason
        // to touch the angles.
        EXPECT_EQ(p.Sistema.Valore(SisAngoloVerticale), before.Sistema.Valore(SisAngoloVerticale));
        EXPECT_EQ(p.Sistema.Valore(SisAngoloOrizzontale), before.Sistema.Valore(SisAngoloOrizzontale));
        EXPECT_FLOAT_EQ(p.Altoparlante(0).Geometria(GeoDistanza), 120);
        EXPECT_FALSE(MarkedInvalid(*c.box));
        EXPECT_FLOAT_EQ(
            TextToNumber(c.box->text()),
            (c.box == vertical ? p.Sistema.Valore(SisAngoloVerticale) : p.Sistema.Valore(SisAngoloOrizzontale))
                .ToSingle());
    }
}

// What the user did not edit keeps its exact value through every commit: re-entering a box's own
// text changes nothing (not the listening height, which a rounded angle would move), and a typed
// number is stored as typed.
TEST_F(Fields, ReEnteringABoxsOwnTextChangesNothing)
{
    // A reference to the live project, so the checks below see each commit; the copy taken further
    // down holds the starting values.
    Progetto& p = t.P();
    p.Aperto = RecordTrue;
    // The numbers fit together: a drop from 110 to 100 over a distance of 100 along the line of
    // sight gives asin(0.1), about 5.739 degrees, negative because the listener is lower.
    p.Sistema.Valore(SisAltezzaTweeter) = Variant::Single(110);
    p.Sistema.Valore(SisAltezzaAscolto) = Variant::Single(100);
    // These values have more digits than the boxes show: -15.03 appears as "-15.0". A commit that
    // read every box back into the project would store -15.0 and lose the rest.
    p.Altoparlante(0).Geometria(GeoDistanza) = 99.99999f;
    p.Sistema.Valore(SisAngoloVerticale) = Variant::Single(-5.7391f);
    p.Sistema.Valore(SisAngoloOrizzontale) = Variant::Single(-15.03f);
    t.GeometryChain();
    // The project was written behind the window's back, so the boxes have to be filled from it
    // before their own texts can be entered again.
    window->ShowListeningPosition(99.99999f, -5.7391f, -15.03f);
    const Progetto before = p;
    // Uses exact equality on purpose; a tolerant comparison would hide the small losses this test
    // is looking for.
    const auto same = [&](const char* what) {
        SCOPED_TRACE(what);
        EXPECT_EQ(p.Altoparlante(0).Geometria(GeoDistanza), before.Altoparlante(0).Geometria(GeoDistanza));
        EXPECT_EQ(p.Sistema.Valore(SisAngoloVerticale), before.Sistema.Valore(SisAngoloVerticale));
        EXPECT_EQ(p.Sistema.Valore(SisAngoloOrizzontale), before.Sistema.Valore(SisAngoloOrizzontale));
        EXPECT_EQ(p.Sistema.Valore(SisAltezzaAscolto), before.Sistema.Valore(SisAltezzaAscolto));
    };
    for (QLineEdit* box :
         {ControlsOf(*window).txtDistanza_mic[0], ControlsOf(*window).txtDistanza_mic[1],
          ControlsOf(*window).txtAngolo_Verticale_mic, ControlsOf(*window).txtAngolo_Orizzontale_mic[0],
          ControlsOf(*window).txtAngolo_Orizzontale_mic[1]}) {
        const QString own = box->text();
        Enter(box, own);
        same(qPrintable(own));
    }
    // "-15" equals the shown "-15.0" as a number but not as a text. It counts as an edit and
    // replaces -15.03, so a commit that compared numbers instead of texts would fail here.
    Enter(ControlsOf(*window).txtAngolo_Orizzontale_mic[0], QStringLiteral("-15"));
    EXPECT_EQ(p.Sistema.Valore(SisAngoloOrizzontale).ToSingle(), -15.0f);
    // The horizontal angle has no part in the listening height, so changing it must leave the
    // height exactly as it was.
    EXPECT_EQ(p.Sistema.Valore(SisAltezzaAscolto), before.Sistema.Valore(SisAltezzaAscolto));
    // The same rule for the vertical angle: "-5.70" is not the shown "-5.7", so it is stored as
    // typed and the height is computed anew.
    Enter(ControlsOf(*window).txtAngolo_Verticale_mic, QStringLiteral("-5.70"));
    EXPECT_EQ(p.Sistema.Valore(SisAngoloVerticale).ToSingle(), -5.7f);
    EXPECT_NE(p.Sistema.Valore(SisAltezzaAscolto), before.Sistema.Valore(SisAltezzaAscolto)); // a new angle moves it
}

// An angle a commit leaves as it was keeps its stored form: an empty one stays empty, a double
// stays a double.
TEST_F(Fields, AnAngleACommitLeavesKeepsItsStoredForm)
{
    for (const Variant& stored : {Variant(), Variant::Double(-5.7391)}) {
        SCOPED_TRACE(stored.ToText().toStdString());
        Progetto& p = t.P();
        p.Aperto = RecordTrue;
        p.Altoparlante(0).Geometria(GeoDistanza) = 100.0f;
        p.Sistema.Valore(SisAngoloVerticale) = stored;
        t.GeometryChain();
        window->ShowListeningPosition(100.0f, stored.ToSingle(), 0.0f);
        // Commits from the horizontal box, which makes the vertical angle one of the items that
        // are written along without having been edited.
        Enter(ControlsOf(*window).txtAngolo_Orizzontale_mic[0], QStringLiteral("-15"));
        EXPECT_EQ(p.Sistema.Valore(SisAngoloOrizzontale).ToSingle(), -15.0f);
        // Compares the stored Variants themselves rather than their numbers through ToSingle.
        EXPECT_EQ(p.Sistema.Valore(SisAngoloVerticale), stored);
    }
}

// Each box refuses at Enter what its rule does not take, marks itself (and its twin on the other
// tab) and keeps the text, selected, to be mended; the mark goes once the box holds a text it
// takes.
TEST_F(Fields, ARefusedBoxIsMarkedUntilItHoldsATextItTakes)
{
    // The twin is null for the vertical angle and the polar frequency, which have one box each;
    // the loop then skips the twin's checks.
    struct Case
    {
        QLineEdit* box;
        QLineEdit* twin;
        const char* refused;
        const char* mended;
    };
    // Most rows step just over a limit and mend to a value inside it: 200001 against 200000, 1.9
    // against 2. The rows with -1e40 and 1e308 try numbers too large for a float.
    for (const Case& c :
         {Case{ControlsOf(*window).txtAngolo_Orizzontale_mic[0], ControlsOf(*window).txtAngolo_Orizzontale_mic[1], "91",
               "9"},
          Case{ControlsOf(*window).txtAngolo_Orizzontale_mic[1], ControlsOf(*window).txtAngolo_Orizzontale_mic[0],
               "-1e40", "-9"},
          Case{ControlsOf(*window).txtAngolo_Verticale_mic, nullptr, "-90.5", "-90"},
          Case{ControlsOf(*window).txtFVert, nullptr, "200001", "200000"},
          Case{ControlsOf(*window).txtFVert, nullptr, "1.9", "2"},
          Case{ControlsOf(*window).txtDistanza_mic[0], ControlsOf(*window).txtDistanza_mic[1], "1e308", "300"}}) {
        SCOPED_TRACE(c.refused);
        c.box->setFocus();
        Enter(c.box, QString::fromLatin1(c.refused));
        EXPECT_TRUE(Marked(c.box));
        if (c.twin) {
            EXPECT_TRUE(Marked(c.twin));
        }
        EXPECT_EQ(c.box->text(), QString::fromLatin1(c.refused));
        // With the whole text selected, the next key replaces the refused text, so the user need
        // not delete it first.
        EXPECT_EQ(c.box->selectedText(), c.box->text());
        // Types without Return: the mark has to follow the text in the box and must not wait for a
        // commit.
        Type(c.box, QString::fromLatin1(c.mended));
        EXPECT_FALSE(Marked(c.box));
        if (c.twin) {
            EXPECT_FALSE(Marked(c.twin));
        }
    }
}

// Esc in a listening-position or polar-frequency box, after Enter refused a pasted text, puts back
// the box's last committed value (its twin's too) in the normal look; the project keeps it.
TEST_F(Fields, EscPutsBackTheLastCommittedValueOfARefusedBox)
{
    // Every committed text differs from the others, so Esc cannot pass by putting back the value
    // of an earlier pass.
    const struct
    {
        QLineEdit* box;
        QLineEdit* twin;
        const char* committed;
    } cases[] = {
        {ControlsOf(*window).txtDistanza_mic[0], ControlsOf(*window).txtDistanza_mic[1], "150"},
        {ControlsOf(*window).txtDistanza_mic[1], ControlsOf(*window).txtDistanza_mic[0], "160"},
        {ControlsOf(*window).txtAngolo_Verticale_mic, nullptr, "-5.5"},
        {ControlsOf(*window).txtAngolo_Orizzontale_mic[0], ControlsOf(*window).txtAngolo_Orizzontale_mic[1], "12.5"},
        {ControlsOf(*window).txtAngolo_Orizzontale_mic[1], ControlsOf(*window).txtAngolo_Orizzontale_mic[0], "-7.5"},
        {ControlsOf(*window).txtFVert, nullptr, "1000.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.committed);
        c.box->setFocus();
        Enter(c.box, QString::fromLatin1(c.committed));
        // An assertion that stops the test, because a refused first commit would leave no new
        // value for Esc to restore.
        ASSERT_FALSE(Marked(c.box));
        const Progetto committed = t.P();
        c.box->selectAll();
        // Read with a grouping comma this would be 3074.16, within the limits of the distance and
        // the frequency, so those boxes refuse it for its form. The angle boxes must refuse it
        // too.
        c.box->insert(QStringLiteral("3,074.16")); // as a middle-click pastes
        QTest::keyClick(c.box, Qt::Key_Return);
        ASSERT_TRUE(Marked(c.box));
        QTest::keyClick(c.box, Qt::Key_Escape);
        EXPECT_EQ(c.box->text(), QString::fromLatin1(c.committed));
        EXPECT_FALSE(Marked(c.box));
        if (c.twin) {
            EXPECT_EQ(c.twin->text(), QString::fromLatin1(c.committed));
            EXPECT_FALSE(Marked(c.twin));
        }
        // Compares the whole project, so neither the refused Return nor Esc may change anything in
        // it, not just the box's own value.
        EXPECT_EQ(t.P(), committed);
    }
}

TEST_F(Fields, ACommitWithoutAProjectWritesAllFourItemsAndRecomputesNothing)
{
    t.P().Aperto = RecordFalse;
    // These two texts are set without Return. The commit in the vertical box below must pick them
    // up, as it writes the project from all the boxes.
    ControlsOf(*window).txtDistanza_mic[0]->setText(QStringLiteral("180"));
    ControlsOf(*window).txtAngolo_Orizzontale_mic[0]->setText(QStringLiteral("15"));
    // Both counters are read after the setup, so that the checks count what the commit itself
    // causes.
    const int turns = t.turns;
    const auto refreshes = t.results.references.size();
    Enter(ControlsOf(*window).txtAngolo_Verticale_mic, QStringLiteral("-7.5"));
    EXPECT_FLOAT_EQ(Distance(), 180);
    EXPECT_FLOAT_EQ(t.P().Altoparlante(0).Geometria(GeoAngoloVerticale), -7.5f);
    EXPECT_FLOAT_EQ(t.P().Sistema.Valore(SisAngoloOrizzontale).ToSingle(), 15);
    EXPECT_FLOAT_EQ(t.P().Sistema.Valore(SisAngoloVerticale).ToSingle(), -7.5f);
    EXPECT_EQ(t.turns, turns + 1); // only the closing turn of the event loop
    // No new reference line means the polar diagram was not drawn again; with a project open, the
    // same kind of commit does draw it.
    EXPECT_EQ(t.results.references.size(), refreshes);
}

TEST_F(Fields, ADistanceCommittedOnThePolarTabReachesTheResponseTabAndRecomputes)
{
    t.P().Aperto = RecordTrue;
    const auto references = t.results.references.size();
    Enter(ControlsOf(*window).txtDistanza_mic[1], QStringLiteral("250"));
    EXPECT_EQ(ControlsOf(*window).txtDistanza_mic[0]->ShownText(), QStringLiteral("250"));
    EXPECT_EQ(ControlsOf(*window).txtDistanza_mic[1]->ShownText(), QStringLiteral("250"));
    EXPECT_FLOAT_EQ(Distance(), 250);
    EXPECT_GT(t.results.references.size(), references); // the polar diagram was drawn again
}

TEST_F(Fields, ThePolarFrequencyCommitsBetweenTwoHertzAnd200kHz)
{
    struct Case
    {
        const char* typed;
        bool accepted;
    };
    for (const Case& c :
         {Case{"1.9", false}, Case{"200001", false}, Case{"2", true}, Case{"200000", true}, Case{"1000", true}}) {
        // 500 differs from every accepted frequency, so each pass shows whether the commit wrote
        // the value.
        t.P().Generale(GenFrequenzaRiferimento) = Variant::Single(500);
        // Cleared in every pass; otherwise one accepted frequency would leave the flag set and the
        // later checks would prove nothing.
        t.state.ProgettoModificato = false;
        Enter(ControlsOf(*window).txtFVert, QString::fromLatin1(c.typed));
        const float stored = t.P().Generale(GenFrequenzaRiferimento).ToSingle();
        EXPECT_FLOAT_EQ(stored, c.accepted ? QString::fromLatin1(c.typed).toFloat() : 500) << c.typed;
        // A changed reference frequency is a change to save.
        EXPECT_EQ(t.state.ProgettoModificato, c.accepted) << c.typed;
    }
    // Relies on the last case being an accepted one, which leaves a valid frequency in the box and
    // its curve in view.
    EXPECT_TRUE(t.polar.CurveVisible(0));
    ControlsOf(*window).txtFVert->clear();
    EXPECT_FALSE(t.polar.CurveVisible(0)); // at once, without Enter
    QTest::keyClick(ControlsOf(*window).txtFVert, Qt::Key_Return);
    EXPECT_FALSE(t.polar.CurveVisible(0));
}

TEST_F(Fields, UpAndDownStepThePolarFrequencyAlongTheGridWithinTheAudioBand)
{
    const BodeCurveStore& grid = t.response;
    // Formats a grid point with the window's own function, so the expected text is rounded just as
    // the box rounds it.
    const auto text = [&](int point) {
        return frmGrafici::PolarFrequencyText(static_cast<float>(grid.Frequency(point)));
    };
    const int lo = grid.SearchCursorFrequency(20);
    const int hi = grid.SearchCursorFrequency(20000);

    // An empty box has no point to step from, so Up starts at the low end of the band. Down from
    // there stays put instead of leaving the band.
    ControlsOf(*window).txtFVert->clear();
    QTest::keyClick(ControlsOf(*window).txtFVert, Qt::Key_Up);
    EXPECT_EQ(ControlsOf(*window).txtFVert->ShownText(), text(lo));
    QTest::keyClick(ControlsOf(*window).txtFVert, Qt::Key_Down);
    EXPECT_EQ(ControlsOf(*window).txtFVert->ShownText(), text(lo));

    // Nine significant digits are enough to give back any float exactly, so the text stands for
    // point 200 and not for a neighbour of it.
    ControlsOf(*window).txtFVert->setText(QString::number(static_cast<double>(grid.Frequency(200)), 'g', 9));
    QTest::keyClick(ControlsOf(*window).txtFVert, Qt::Key_Down);
    // The steps are not symmetric: from point 200, Down lands on 198 and Up on 201. The box is
    // filled again in between so that both start from the same point.
    EXPECT_EQ(ControlsOf(*window).txtFVert->ShownText(), text(198));
    ControlsOf(*window).txtFVert->setText(QString::number(static_cast<double>(grid.Frequency(200)), 'g', 9));
    QTest::keyClick(ControlsOf(*window).txtFVert, Qt::Key_Up);
    EXPECT_EQ(ControlsOf(*window).txtFVert->ShownText(), text(201));

    // 30000 Hz may be committed with Return, as the limit there is 200 kHz, but the arrow keys
    // keep to the audio band and pull it back to the point for 20 kHz, even with Up.
    ControlsOf(*window).txtFVert->setText(QStringLiteral("30000"));
    QTest::keyClick(ControlsOf(*window).txtFVert, Qt::Key_Up);
    EXPECT_EQ(ControlsOf(*window).txtFVert->ShownText(), text(hi));
    EXPECT_TRUE(t.state.ProgettoModificato);
}

TEST_F(Fields, TypingIsNeverRewrittenUnderTheCursor)
{
    // The horizontal angle: titles follow each key, the box keeps what is typed; Enter normalises.
    Type(ControlsOf(*window).txtAngolo_Orizzontale_mic[0], QStringLiteral("15"));
    EXPECT_EQ(ControlsOf(*window).txtAngolo_Orizzontale_mic[0]->ShownText(), QStringLiteral("15"));
    // The twin is not being typed in, so it shows the angle in its normal form at once.
    EXPECT_EQ(ControlsOf(*window).txtAngolo_Orizzontale_mic[1]->ShownText(), QStringLiteral("15.0"));
    QTest::keyClick(ControlsOf(*window).txtAngolo_Orizzontale_mic[0], Qt::Key_Return);
    EXPECT_EQ(ControlsOf(*window).txtAngolo_Orizzontale_mic[0]->ShownText(), QStringLiteral("15.0"));

    // The polar tab's twin keeps its own typing too.
    Type(ControlsOf(*window).txtAngolo_Orizzontale_mic[1], QStringLiteral("-2"));
    EXPECT_EQ(ControlsOf(*window).txtAngolo_Orizzontale_mic[1]->ShownText(), QStringLiteral("-2"));

    // The distance mirrors only into the other box.
    Type(ControlsOf(*window).txtDistanza_mic[0], QStringLiteral("30."));
    EXPECT_EQ(ControlsOf(*window).txtDistanza_mic[0]->ShownText(), QStringLiteral("30."));
    // The unfinished "30." is kept where it is typed, while the twin shows the number read from
    // it.
    EXPECT_EQ(ControlsOf(*window).txtDistanza_mic[1]->ShownText(), QStringLiteral("30"));
    ControlsOf(*window).txtDistanza_mic[0]->selectAll();
    QTest::keyClick(ControlsOf(*window).txtDistanza_mic[0], Qt::Key_Backspace);
    EXPECT_EQ(ControlsOf(*window).txtDistanza_mic[0]->ShownText(), QString());
    // An emptied box is mirrored as 0. The typed box itself stays empty and is replaced by 25 only
    // if Return is pressed.
    EXPECT_EQ(ControlsOf(*window).txtDistanza_mic[1]->ShownText(), QStringLiteral("0"));
}

TEST_F(Fields, TheResponsePanelRefillsTheAnglesWithTheirDecimal)
{
    t.P().Sistema.Valore(SisAngoloOrizzontale) = Variant::Single(12.5f);
    t.P().Sistema.Valore(SisAngoloVerticale) = Variant::Single(-3.5f);
    t.P().Altoparlante(0).Geometria(GeoDistanza) = 212.4f;
    // Resizing the panel makes it fill its boxes from the project, which the lines above changed
    // without telling the window.
    ControlsOf(*window).picTabPanel[0]->resize(ControlsOf(*window).picTabPanel[0]->size() + QSize(10, 10));
    EXPECT_EQ(ControlsOf(*window).txtAngolo_Orizzontale_mic[0]->ShownText(), QStringLiteral("12.5"));
    EXPECT_EQ(ControlsOf(*window).txtAngolo_Verticale_mic->ShownText(), QStringLiteral("-3.5"));
    EXPECT_EQ(ControlsOf(*window).txtDistanza_mic[0]->ShownText(), QStringLiteral("212"));
    // A commit of the distance as shown stores the angles and the distance as they were.
    Enter(ControlsOf(*window).txtDistanza_mic[0], QStringLiteral("212"));
    EXPECT_FLOAT_EQ(t.P().Sistema.Valore(SisAngoloOrizzontale).ToSingle(), 12.5f);
    EXPECT_FLOAT_EQ(t.P().Sistema.Valore(SisAngoloVerticale).ToSingle(), -3.5f);
    EXPECT_FLOAT_EQ(t.P().Altoparlante(0).Geometria(GeoDistanza), 212.4f);
}

TEST_F(Fields, TheDistanceMarkGoesWithTheNextDistanceInEitherBox)
{
    // Refused on the polar tab, then a valid distance committed on the response tab.
    Enter(ControlsOf(*window).txtDistanza_mic[1], QStringLiteral("10"));
    // Stops the test if the mark is missing, since the later checks that it has gone would then
    // pass without proving anything.
    ASSERT_TRUE(Marked(ControlsOf(*window).txtDistanza_mic[1]));
    Enter(ControlsOf(*window).txtDistanza_mic[0], QStringLiteral("200"));
    EXPECT_FALSE(Marked(ControlsOf(*window).txtDistanza_mic[0]));
    EXPECT_FALSE(Marked(ControlsOf(*window).txtDistanza_mic[1]));

    // Refused, then a new distance written by the program (another project, the geometry dialog).
    Enter(ControlsOf(*window).txtDistanza_mic[0], QStringLiteral("10"));
    ASSERT_TRUE(Marked(ControlsOf(*window).txtDistanza_mic[0]));
    ControlsOf(*window).txtDistanza_mic[0]->setText(QStringLiteral("120"));
    EXPECT_FALSE(Marked(ControlsOf(*window).txtDistanza_mic[0]));
    EXPECT_FALSE(Marked(ControlsOf(*window).txtDistanza_mic[1]));
}

TEST_F(Fields, AClickIntoAFieldSelectsItsWholeText)
{
    window->activateWindow();
    // Keyboard focus is given only within an active window, and activation comes from the window
    // system with a delay, so the test has to wait for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), kPatienceMs));
    for (QLineEdit* box : {ControlsOf(*window).txtDistanza_mic[0], ControlsOf(*window).txtAngolo_Verticale_mic,
                           ControlsOf(*window).txtAngolo_Orizzontale_mic[0]}) {
        // Clicks three pixels inside the right edge, away from the start of the text. An ordinary
        // click would just place the cursor there and select nothing.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 3, box->height() / 2));
        ASSERT_TRUE(box->hasFocus());
        // Two empty texts would be equal, so the next check means something only if the box holds
        // a text.
        EXPECT_FALSE(box->text().isEmpty());
        EXPECT_EQ(box->selectedText(), box->text());
    }
}

} // namespace
