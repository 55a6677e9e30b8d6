#include "platform/Uebersetzung.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

using namespace quotaro;

// On a German desktop Qt's own texts are German too: the answer line's
// context menu and the buttons of boxes and file dialogs.
TEST(Uebersetzung, QtsOwnTextsFollowTheDesktopsLanguage)
{
    EXPECT_EQ(InstalliereQtUebersetzung(QLocale(QLocale::English, QLocale::UnitedStates)), nullptr);
    const std::unique_ptr<QTranslator> deutsch(InstalliereQtUebersetzung(QLocale(QLocale::German, QLocale::Germany)));
    ASSERT_NE(deutsch, nullptr) << "Qt's translations are missing: install qt6-translations-l10n";
    QLineEdit zeile;
    const std::unique_ptr<QMenu> menue(zeile.createStandardContextMenu());
    ASSERT_FALSE(menue->actions().isEmpty());
    EXPECT_EQ(menue->actions().front()->text().remove(u'&').section(u'\t', 0, 0), QStringLiteral("Rückgängig"));
    QDialogButtonBox knoepfe(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
    EXPECT_EQ(knoepfe.button(QDialogButtonBox::Save)->text().remove(u'&'), QStringLiteral("Speichern"));
    EXPECT_EQ(knoepfe.button(QDialogButtonBox::Cancel)->text().remove(u'&'), QStringLiteral("Abbrechen"));
}
