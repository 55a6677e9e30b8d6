#include "live/Pultkennung.h"
#include "live/Pultschluessel.h"
#include "live/Suchziele.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quotaro;

TEST(Pultkennung, IsTheFirstFortyBitsOfTheCertificatesHashInCrockfordsSymbols)
{
    // SHA-256("abc") begins ba 78 16 bf 8f, in fives 10111 01001 11100 00001 01101 01111 11100 01111.
    EXPECT_EQ(Pultkennung("abc"), QStringLiteral("Q9W1-DFWF"));
    EXPECT_EQ(Pultkennung(""), QStringLiteral("WERC-8GMR"));
}

TEST(Pultkennung, IsReadAsPeopleTypeIt)
{
    const std::pair<const char*, std::optional<QString>> faelle[] = {
        {"Q9W1-DFWF", QStringLiteral("Q9W1-DFWF")},
        {"q9wl dfwf", QStringLiteral("Q9W1-DFWF")},
        {" Q9WI-DFWF ", QStringLiteral("Q9W1-DFWF")},
        {"O0OO-OOOO", QStringLiteral("0000-0000")},
        {"Q9W1-DFW", std::nullopt},
        {"Q9W1-DFWF1", std::nullopt},
        {"Q9W1-DFWU", std::nullopt},
        {"Q9W1_DFWF", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, erwartet] : faelle)
        EXPECT_EQ(LiesPultkennung(QString::fromUtf8(text)), erwartet) << text;
}

TEST(Pultschluessel, IsMadeOnceKeptForTheOwnerAloneAndReadAgain)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("tief/pult-schluessel.pem");
    const TPultschluesselLesung neu = LadePultschluessel(pfad);
    ASSERT_TRUE(neu.Schluessel) << neu.Fehler.toStdString();
    EXPECT_EQ(neu.Fehler, QString());
    EXPECT_EQ(neu.Schluessel->Schluessel.algorithm(), QSsl::Ec);
    EXPECT_EQ(neu.Schluessel->Schluessel.length(), 256);
    EXPECT_EQ(QFileInfo(pfad).permissions(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);

    const TPultschluesselLesung wieder = LadePultschluessel(pfad);
    ASSERT_TRUE(wieder.Schluessel);
    EXPECT_EQ(wieder.Schluessel->Zertifikat, neu.Schluessel->Zertifikat);
    EXPECT_EQ(Pultkennung(wieder.Schluessel->Zertifikat.toDer()), Pultkennung(neu.Schluessel->Zertifikat.toDer()));
    // Another desk has another key, and so another Pult-Kennung.
    const std::optional<TPultschluessel> anderer = ErzeugePultschluessel();
    ASSERT_TRUE(anderer);
    EXPECT_NE(Pultkennung(anderer->Zertifikat.toDer()), Pultkennung(neu.Schluessel->Zertifikat.toDer()));
}

TEST(Pultschluessel, AnUnreadableFileGivesANewKeyInItsPlace)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("pult-schluessel.pem");
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("-----BEGIN PRIVATE KEY-----\nkaputt\n");
    f.close();
    const TPultschluesselLesung l = LadePultschluessel(pfad);
    ASSERT_TRUE(l.Schluessel);
    const TPultschluesselLesung wieder = LadePultschluessel(pfad);
    ASSERT_TRUE(wieder.Schluessel);
    EXPECT_EQ(wieder.Schluessel->Zertifikat, l.Schluessel->Zertifikat);
}

TEST(Suchziele, AreReadFromTheSettingOrNoneAtAll)
{
    const auto ziele = LiesSuchziele(QStringLiteral("127.0.0.1:4711, [::1]:4712"));
    ASSERT_TRUE(ziele);
    EXPECT_EQ(*ziele, (std::vector<TSuchziel>{{QHostAddress(QHostAddress::LocalHost), 4711},
                                              {QHostAddress(QHostAddress::LocalHostIPv6), 4712}}));
    for (const char* falsch : {"127.0.0.1", "localhost:4711", "127.0.0.1:70000", "127.0.0.1:0", "::1:4711"})
        EXPECT_FALSE(LiesSuchziele(QString::fromUtf8(falsch))) << falsch;
    qputenv("QUOTARO_PULTSUCHE", "nicht lesbar");
    EXPECT_TRUE(Suchziele().empty());
    qputenv("QUOTARO_PULTSUCHE", "127.0.0.1:9");
    EXPECT_EQ(Suchziele(), (std::vector<TSuchziel>{{QHostAddress(QHostAddress::LocalHost), 9}}));
}
