/*
 * Tests ShowTeamBanner against files placed around an install folder. Each row writes
 * Cubs-coloured bitmaps below the test install and points InstallFolder at its "install"
 * sub-folder. It then stores the team value in a one-row TEAMS.DB, opens it and runs the step on
 * an image that already holds a dark green picture. The step must either show the bitmap or throw
 * a Failure whose text matches the row's message, with the preset picture left as it was.
 */
#include "CardFixture.h"
#include "TestSupport.h"

#include "shell/InstallFolder.h"
#include "platform/Failure.h"
#include "platform/controls/TImage.h"
#include "platform/db/TTable.h"
#include "screens/cards/CardSteps.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <memory>

using CardFixture::bannerColor;

namespace {

// Compared as it stands with the Failure text for a null or an empty team.
const QString noTeam = "Invalid variant type conversion";

} // namespace

// The banner step both cards share: the team's bitmap from the install
// folder, and what it refuses to load.
class CardStepsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestInstall> install;

private slots:
    void init() { install = std::make_unique<TestInstall>(); }
    void cleanup() { install.reset(); }

    void bannerStep_data()
    {
        QTest::addColumn<QVariant>("team");
        QTest::addColumn<QStringList>("bitmaps");   // under the folder that holds the install folder
        QTest::addColumn<QString>("message");       // %1: the install folder
        // An empty message marks a row in which the bitmap must load.
        const QString loaded;
        // The team becomes the file name with its letter case kept: "a's" loads a's.bmp but not
        // AS.bmp, and only the exact "A's" reaches AS.bmp.
        QTest::newRow("A's is AS.bmp") << QVariant("A's") << QStringList{"install/AS.bmp"} << loaded;
        QTest::newRow("a's names its own file") << QVariant("a's") << QStringList{"install/a's.bmp"} << loaded;
        QTest::newRow("a's is not AS.bmp") << QVariant("a's") << QStringList{"install/AS.bmp"}
                                           << cannotOpen("%1a's.bmp");
        QTest::newRow("A's with a blank is not AS.bmp") << QVariant("A's ") << QStringList{"install/AS.bmp"}
                                                        << cannotOpen("%1A's .bmp");
        QTest::newRow("blanks and punctuation kept") << QVariant("St. Louis") << QStringList{"install/St. Louis.bmp"}
                                                     << loaded;
        QTest::newRow("missing file") << QVariant("Red Sox") << QStringList{} << cannotOpen("%1Red Sox.bmp");
        // A file named ".bmp" exists, and a null or empty team must still fail with the no-team
        // message.
        QTest::newRow("null team") << QVariant() << QStringList{"install/.bmp"} << noTeam;
        QTest::newRow("empty team") << QVariant("") << QStringList{"install/.bmp"} << noTeam;
        // These rows place a file where the joined path would reach it. The expected message names
        // that path, but the file there must not load.
        QTest::newRow("no climbing out") << QVariant("../outside") << QStringList{"outside.bmp"}
                                         << cannotOpen("%1../outside.bmp");
        QTest::newRow("no sub-folder") << QVariant("sub/inner") << QStringList{"install/sub/inner.bmp"}
                                       << cannotOpen("%1sub/inner.bmp");
        QTest::newRow("no backslash") << QVariant("back\\slash") << QStringList{"install/back\\slash.bmp"}
                                      << cannotOpen("%1back\\slash.bmp");
        // A file named after the part before the NUL exists, and the row expects the step to
        // refuse it.
        const QString withNul = QString("nul") + QChar(0) + "x";
        QTest::newRow("no NUL") << QVariant(withNul) << QStringList{"install/nul"}
                                << cannotOpen("%1" + withNul + ".bmp");
    }

    void bannerStep()
    {
        QFETCH(QVariant, team);
        QFETCH(QStringList, bitmaps);
        QFETCH(QString, message);
        const QString root = install->path();
        for (const QString &bitmap : bitmaps) {
            // mkpath creates the folders a name implies, for example install/sub for
            // "install/sub/inner.bmp".
            QDir().mkpath(QFileInfo(root + bitmap).path());
            CardFixture::writeBanner(root + bitmap, bannerColor("Cubs"));
        }
        InstallFolder::setPath(root + "install");
        // One column and one row, holding the row's value as given, null included.
        install->createTable("TEAMS.DB", {"\"TEAM_98\" VARCHAR(30)"}, {{team}});
        TTable teams;
        teams.Open({.databaseName = "Baseball", .tableName = "TEAMS.DB"});
        TImage image;
        // The preset picture lets a failing step be shown to leave the image as it was.
        QImage previous(3, 3, QImage::Format_RGB32);
        previous.fill(Qt::darkGreen);
        image.SetPicture(previous);

        QString failure;
        try {
            ShowTeamBanner(teams, image);
        } catch (const Failure &f) {
            failure = f.text();
        }
        // %1 stands for InstallFolder::path(), which the messages join directly to the file name,
        // as in "%1Red Sox.bmp".
        QCOMPARE(failure, QString(message).replace("%1", InstallFolder::path()));
        // On success, the first pixel must have the bitmap's Cubs colour.
        if (message.isEmpty())
            QCOMPARE(image.Picture().pixelColor(0, 0), bannerColor("Cubs"));
        else
            QCOMPARE(image.Picture(), previous);
    }
};

QTEST_MAIN(CardStepsTest)
#include "CardStepsTest.moc"
