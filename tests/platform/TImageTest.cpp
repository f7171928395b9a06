/*
 * Writes bitmap files, valid and corrupted, for a TImage to load, and checks the size it loads or
 * the exact failure text. On a failure it checks that the picture set before the load is kept.
 * Corrupt files are made by encoding a small picture through Qt's BMP writer, then overwriting
 * single little-endian fields of the file and info headers. Other tests cover paths that cannot be
 * opened, and the choice between a plain file and its double-size twin by screen density.
 */
#include "TestSupport.h"

#include "platform/Failure.h"
#include "platform/controls/TImage.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QtEndian>

#include <memory>

namespace {

// The failure text the data rows expect for every file the box refuses.
const QString notValid = "Bitmap image is not valid";

QByteArray bitmapBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "BMP"))
        qFatal("cannot encode a bitmap");
    return bytes;
}

// Always drawn in RGB32, then converted, so paletted and one-bit pictures start from the same
// colour.
QImage filled(int width, int height, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(0, 120, 60));
    return image.convertToFormat(format);
}

// A valid bitmap with one little-endian header field overwritten.
template <typename T>
QByteArray patched(QByteArray bytes, int offset, T value)
{
    // The value is written over the bytes at the offset, in little-endian order as the bitmap
    // format stores it.
    qToLittleEndian<T>(value, bytes.data() + offset);
    return bytes;
}

// Offsets in a bitmap file: the file header, then the info header.
enum : int { dataOffsetAt = 10, widthAt = 18, heightAt = 22, bitsAt = 28, compressionAt = 30, imageSizeAt = 34 };

} // namespace

// The picture box: bitmaps it loads, and files it refuses before decoding,
// keeping the picture it had.
class TImageTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestInstall> install;

private slots:
    void init() { install = std::make_unique<TestInstall>(); }
    void cleanup() { install.reset(); }

    void pictureLoad_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QSize>("size");
        const QByteArray rgb = bitmapBytes(filled(64, 32));
        const QByteArray paletted = bitmapBytes(filled(30, 20, QImage::Format_Indexed8));
        QTest::newRow("24 bits") << rgb << QString() << QSize(64, 32);
        QTest::newRow("256 colours") << paletted << QString() << QSize(30, 20);
        QTest::newRow("1 bit") << bitmapBytes(filled(17, 5, QImage::Format_Mono)) << QString() << QSize(17, 5);
        // A negative height means rows stored top-down in a bitmap, so the picture keeps its 64 by
        // 32 size.
        QTest::newRow("top-down rows") << patched<qint32>(rgb, heightAt, -32) << QString() << QSize(64, 32);

        // The huge sizes claim far more pixels than the file's 64 by 32 data holds.
        QTest::newRow("claims 100000 x 100000")
            << patched<qint32>(patched<qint32>(rgb, widthAt, 100000), heightAt, 100000) << notValid << QSize();
        QTest::newRow("claims 4000 x 4000") << patched<qint32>(patched<qint32>(rgb, widthAt, 4000), heightAt, 4000)
                                            << notValid << QSize();
        // INT32_MIN has no positive int32 counterpart, so it cannot be turned into a top-down row
        // count.
        QTest::newRow("claims the most negative height") << patched<qint32>(rgb, heightAt, INT32_MIN) << notValid
                                                         << QSize();
        QTest::newRow("cut short") << rgb.left(rgb.size() * 3 / 5) << notValid << QSize();
        // 54 bytes are the 14-byte file header and the 40-byte info header, with no pixels after
        // them.
        QTest::newRow("headers only") << rgb.left(54) << notValid << QSize();
        QTest::newRow("half a header") << rgb.left(20) << notValid << QSize();
        QTest::newRow("empty file") << QByteArray() << notValid << QSize();
        QTest::newRow("zero width") << patched<qint32>(rgb, widthAt, 0) << notValid << QSize();
        QTest::newRow("negative width") << patched<qint32>(rgb, widthAt, -64) << notValid << QSize();
        // 7 bits per pixel is not a depth the bitmap format defines.
        QTest::newRow("7 bits per pixel") << patched<quint16>(rgb, bitsAt, 7) << notValid << QSize();
        // The pixel data is said to start 10 bytes past the end of the file.
        QTest::newRow("pixels after the end") << patched<quint32>(rgb, dataOffsetAt, rgb.size() + 10) << notValid
                                              << QSize();
        // Compression 1 is the 8-bit run-length coding, and the claimed data size equals the whole
        // file, so it cannot fit after the data offset.
        QTest::newRow("run-length data beyond the end")
            << patched<quint32>(patched<quint32>(paletted, compressionAt, 1), imageSizeAt, paletted.size())
            << notValid << QSize();
        QTest::newRow("unknown compression") << patched<quint32>(rgb, compressionAt, 9) << notValid << QSize();

        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        filled(8, 8).save(&buffer, "PNG");
        QTest::newRow("a PNG file") << png << notValid << QSize();
        QTest::newRow("text") << QByteArray("Red Sox\n") << notValid << QSize();
    }

    void pictureLoad()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QFETCH(QSize, size);
        const QString path = install->path() + "picture.bmp";
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        TImage image;
        // A 3 by 3 picture set before loading; a failed load must leave it in place.
        const QImage previous = filled(3, 3);
        image.SetPicture(previous);

        QString failure;
        try {
            image.LoadFromFile(path);
        } catch (const Failure &f) {
            failure = f.text();
        }
        QCOMPARE(failure, message);
        // On success the loaded size is expected; on failure the size of the earlier picture.
        QCOMPARE(image.Picture().size(), message.isEmpty() ? size : previous.size());
        if (!message.isEmpty())
            QCOMPARE(image.Picture(), previous);
    }

    void pictureThatCannotBeOpened()
    {
        const QString folder = install->path() + "folder.bmp";
        // A folder named like a bitmap, which exists but cannot be read as a file.
        QVERIFY(QDir().mkpath(folder));
        TImage image;
        for (const QString &path : {folder, install->path() + "none.bmp"}) {
            try {
                image.LoadFromFile(path);
                QFAIL("loaded");
            } catch (const Failure &f) {
                // Both a folder and a missing file give the same message, built from the path.
                QCOMPARE(f.text(), cannotOpen(path));
            }
        }
        QVERIFY(image.Picture().isNull());
    }
    // Runs at 100 % and, as a test of its own, at 200 %.
    void picturesFollowTheScreenDensity()
    {
        const QString path = install->path() + "Dense.bmp";
        QImage plain(40, 10, QImage::Format_RGB32);
        plain.fill(Qt::red);
        QVERIFY(plain.save(path, "BMP"));
        QImage sharp(80, 20, QImage::Format_RGB32);
        sharp.fill(Qt::blue);
        // The double-size file holds twice the pixels in another colour, so the colour shows which
        // file was loaded.
        QVERIFY(sharp.save(TImage::doubleSizePath(path), "BMP"));
        // The double-size path puts @2x before the extension.
        QCOMPARE(TImage::doubleSizePath(path), install->path() + "Dense@2x.bmp");

        TImage image;
        image.resize(40, 10);
        // The box's pixel ratio decides whether the blue 80 by 20 file is expected or the red 40
        // by 10 one.
        const bool dense = image.devicePixelRatioF() >= 2;
        image.LoadFromFile(path);
        QCOMPARE(image.Picture().pixelColor(0, 0), dense ? QColor(Qt::blue) : QColor(Qt::red));
        // Drawn at the box's size, one picture pixel to one screen pixel.
        const QImage shown = image.grab().toImage();
        // A grab is measured in device pixels, so at 200 % the 40 by 10 box comes out as 80 by 20.
        QCOMPARE(shown.size(), QSize(40, 10) * (dense ? 2 : 1));
        QCOMPARE(shown.pixelColor(shown.width() - 1, shown.height() - 1), image.Picture().pixelColor(0, 0));

        // A broken double-size file: the plain one is drawn, enlarged.
        QFile broken(TImage::doubleSizePath(path));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        // Only the two signature bytes, which cannot load as a bitmap.
        broken.write("BM");
        broken.close();
        image.LoadFromFile(path);
        QCOMPARE(image.Picture().pixelColor(0, 0), QColor(Qt::red));
    }
};

QTEST_MAIN(TImageTest)
#include "TImageTest.moc"
