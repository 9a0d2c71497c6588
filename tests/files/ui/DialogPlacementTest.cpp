#include "files/ui/ProjectFlowFixture.h"
#include "files/ui/frmProprieta.h"
#include "files/ui/frmSceltaSezioni.h"
#include "shell/frmPreferenze.h"
#include "support/Patience.h"
#include "support/TestEngine.h"

#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

// The dialogs that open over the main window: project properties and the section choice centred
// over it, the preferences centred on the screen, wherever the main window stands.
TEST(DialogPlacement, DialogsOpenCentredOverTheirOwnerOrOnTheScreen)
{
    QWidget owner;
    owner.setGeometry(40, 30, 500, 400);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner, kPatienceMs));
    TestEngine m;
    AppState& state = m.state;
    FakeLanguageTexts texts;
    SharedPictures pictures;
    RecordingPlate plate;
    RecordingOpener opener;
    FakeMessageBoxes messages;
    LinkOpener links{opener, messages, texts};
    ImportChoice choice;
    WindowlessShell menu;
    frmProprietà properties(ProjectPropertiesServices{state, m.engine, texts, pictures, plate, links}, &owner);
    frmSceltaSezioni sections(SectionChoiceServices{state, texts, pictures, choice, {}, {}}, &owner);
    frmPreferenze preferences(PreferencesServices{state, texts, pictures, menu}, &owner);

    const QPoint overOwner = owner.frameGeometry().center();
    const QPoint onScreen = owner.screen()->availableGeometry().center();
    ASSERT_GT((overOwner - onScreen).manhattanLength(), 100);
    const struct
    {
        QDialog* dialog;
        QPoint centre;
    } cases[] = {{&properties, overOwner}, {&sections, overOwner}, {&preferences, onScreen}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog->metaObject()->className());
        c.dialog->show();
        // Within the frame's margins, which are not known before the dialog is shown.
        EXPECT_LE((c.dialog->frameGeometry().center() - c.centre).manhattanLength(), 8);
        c.dialog->hide();
    }
}
