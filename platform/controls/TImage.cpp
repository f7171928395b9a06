#include "platform/controls/TImage.h"

#include "platform/Failure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QtEndian>

namespace {

// What the headers of a Windows bitmap file promise. Qt's reader decodes a
// file cut short as far as it goes and pads the rest, and it would allocate
// whatever size a header claims; so the promise is checked against the file
// before any pixel is decoded.
class BitmapHeader {
public:
    BitmapHeader(const QByteArray &head, qint64 fileSize)
    {
        if (head.size() < fileHeaderSize + 4 || !head.startsWith("BM"))
            return;
        const qint64 dataOffset = quint32At(head, 10);
        const qint64 infoSize = quint32At(head, fileHeaderSize);
        if (head.size() < fileHeaderSize + qMin<qint64>(infoSize, 40))
            return;
        qint64 width = 0;
        qint64 height = 0;
        int bitsPerPixel = 0;
        quint32 compression = 0;
        qint64 imageSize = 0;
        const char *info = head.constData() + fileHeaderSize;
        if (infoSize == 12) {   // the old OS/2 header: 16-bit sizes, never compressed
            width = qFromLittleEndian<quint16>(info + 4);
            height = qFromLittleEndian<quint16>(info + 6);
            bitsPerPixel = qFromLittleEndian<quint16>(info + 10);
        } else if (infoSize >= 40) {
            width = qFromLittleEndian<qint32>(info + 4);
            height = qAbs(qint64(qFromLittleEndian<qint32>(info + 8)));   // negative: top-down
            bitsPerPixel = qFromLittleEndian<quint16>(info + 14);
            compression = qFromLittleEndian<quint32>(info + 16);
            imageSize = qFromLittleEndian<quint32>(info + 20);
        } else {
            return;
        }
        if (width <= 0 || height <= 0 || width * height > TImage::maxPixels)
            return;
        if (dataOffset < fileHeaderSize + infoSize || dataOffset > fileSize)
            return;
        const qint64 available = fileSize - dataOffset;
        switch (compression) {
        case uncompressed:
        case bitFields:
        case alphaBitFields: {
            if (bitsPerPixel != 1 && bitsPerPixel != 4 && bitsPerPixel != 8 && bitsPerPixel != 16
                && bitsPerPixel != 24 && bitsPerPixel != 32)
                return;
            const qint64 rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
            m_valid = rowBytes * height <= available;
            return;
        }
        case runLength8:
        case runLength4:
            // Run-length data has no fixed size: the header states it.
            m_valid = bitsPerPixel == (compression == runLength8 ? 8 : 4) && imageSize > 0 && imageSize <= available;
            return;
        default:
            return;
        }
    }

    bool valid() const { return m_valid; }

    // Enough of the file's start to hold both headers.
    static constexpr qint64 headSize = 14 + 124;

private:
    static constexpr int fileHeaderSize = 14;
    enum : quint32 { uncompressed = 0, runLength8 = 1, runLength4 = 2, bitFields = 3, alphaBitFields = 6 };

    static qint64 quint32At(const QByteArray &bytes, int offset)
    {
        return qFromLittleEndian<quint32>(bytes.constData() + offset);
    }

    bool m_valid = false;
};

// Reads a bitmap file whole, or fails without having decoded anything.
QImage readBitmap(const QString &path)
{
    // Only a regular file: a FIFO or a device in its place would block the
    // read for ever.
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        throw Failure("Cannot open file " + Failure::quote(QDir::toNativeSeparators(path), 240));
    const QString notValid = "Bitmap image is not valid";
    if (!BitmapHeader(file.peek(BitmapHeader::headSize), file.size()).valid())
        throw Failure(notValid);
    QImageReader reader(&file, "bmp");
    reader.setAllocationLimit(int(TImage::maxPixels * 4 / (1024 * 1024)) + 1);
    const QImage picture = reader.read();
    if (picture.isNull())
        throw Failure(notValid);
    return picture;
}

} // namespace

TImage::TImage(QWidget *parent) : QWidget(parent) {}

void TImage::SetStretch(bool stretch)
{
    m_stretch = stretch;
    m_shown = QImage();
    update();
}

QString TImage::doubleSizePath(const QString &path)
{
    const qsizetype dot = path.lastIndexOf('.');
    const qsizetype name = path.lastIndexOf('/') + 1;
    return dot > name ? path.left(dot) + "@2x" + path.mid(dot) : path + "@2x";
}

void TImage::LoadFromFile(const QString &path)
{
    QImage picture = readBitmap(path);
    if (devicePixelRatioF() > 1 && QFile::exists(doubleSizePath(path))) {
        // Drawn at the screen's own density, the picture stays as sharp as
        // the text beside it; without a good double-size file it is enlarged.
        try {
            QImage sharp = readBitmap(doubleSizePath(path));
            sharp.setDevicePixelRatio(2);
            picture = sharp;
        } catch (const Failure &) {
        }
    }
    SetPicture(picture);
}

void TImage::LoadArtwork(const QString &path)
{
    try {
        LoadFromFile(path);
    } catch (const Failure &) {
        SetPicture(QImage());
    }
}

void TImage::SetPicture(const QImage &picture)
{
    m_picture = picture;
    m_shown = QImage();
    update();
}

void TImage::resizeEvent(QResizeEvent *event)
{
    m_shown = QImage();
    QWidget::resizeEvent(event);
}

QImage TImage::shownPicture() const
{
    const QImage converted = m_picture.convertToFormat(
        m_picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (!m_stretch)
        return converted;
    const qreal ratio = devicePixelRatioF();
    QImage stretched(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    stretched.setDevicePixelRatio(ratio);
    stretched.fill(Qt::transparent);
    QPainter painter(&stretched);
    painter.drawImage(rect(), converted);
    return stretched;
}

void TImage::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    if (m_shown.isNull() || m_shownRatio != devicePixelRatioF()) {
        m_shown = shownPicture();
        m_shownRatio = devicePixelRatioF();
    }
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_shown);
}
